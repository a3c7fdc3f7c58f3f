import { describe, expect, it } from 'vitest'
import { declaredEndpoints, type WriteSafety } from './endpoint.ts'

// Every module that makes endpoints, so each declaration is made.
import.meta.glob(
  [
    '../../shared/**/*Service.ts',
    '../../features/**/*Service.ts',
    '../../shared/stockLines/*.ts',
    '../../shared/stock/stockList.ts',
    '../../shared/customTags/tagChoices.ts',
    '../../shared/expenses/heldExpense.ts',
    '../../shared/printing/waybill/waybillCalls.ts',
    '../../features/sales/{submitSale,catalogueDownload,salesReads,invoices,priceLevels}.ts',
    '../../features/sales/pos/revalidation.ts',
    '../../features/receiptVerification/receiptVerification.ts',
    '../../features/reports/ai/aiChat.ts',
    '../../features/reports/services/*.ts',
    '../../features/catalogue/images/productImages.ts',
    '../../features/accounts/{customerOptions,accountExtras,supplierProducts}.ts',
    '../../features/transfers/transferProducts.ts',
    '../../features/devices/deviceRegistry.ts',
    '../../features/purchasing/orders/orderSuggestions.ts',
    '!../../**/*.test.ts',
  ],
  { eager: true },
)

// The writes that create or move money, stock or a document, with the way each
// is made safe: the key the service knows a repeat by, or the read that shows
// whether it landed.
const Moving: readonly [string, string, WriteSafety][] = [
  ['POST', 'Sale', { key: 'uniqueReference' }],
  ['POST', 'Post Supply', { key: 'uniqueReference' }],
  ['PATCH', 'Record Supply Payment', { key: 'uniqueReference' }],
  ['POST', 'Record Supplier Payment', { key: 'uniqueReference' }],
  ['POST', 'Receive From Transactor', { key: 'uniqueReference' }],
  ['POST', 'Pay To Transactor', { key: 'uniqueReference' }],
  ['POST', 'Post Transaction', { key: 'uniqueReference' }],
  ['POST', 'Create Supplier Return', { key: 'uniqueReference' }],
  ['POST', 'Save Accounting Entry', { key: 'requestId' }],
  ['PUT', 'Save Accounting Entry', { key: 'requestId' }],
  ['POST', 'Submit Refund', { readBack: 'Get Active Refunds' }],
  ['POST', 'Pay Refund', { readBack: 'Get Active Refunds' }],
  ['POST', 'Record Evacuation', { readBack: 'Get Evacuation Details' }],
  ['POST', 'Cash to Bank', { readBack: 'Get Account Breakdown' }],
  ['POST', 'Commit Pending Expense', { readBack: 'Get Expense Summary Page' }],
  ['POST', 'Create Expense', { readBack: 'Get Expense Details' }],
  ['POST', 'Create Consumable Expense', { readBack: 'Get Expense Details' }],
  ['PUT', 'Update Expense', { readBack: 'Get Expense Details' }],
  ['POST', 'Post Schedule Log', { readBack: 'Get Schedule Logs' }],
  ['POST', 'Register Asset', { readBack: 'Get Fixed Assets' }],
  ['POST', 'Approve Asset', { readBack: 'Get Fixed Asset' }],
  ['DELETE', 'Delete Asset', { readBack: 'Get Fixed Assets' }],
  ['POST', 'Adjust Stock', { readBack: 'Fetch Stocks' }],
  ['POST', 'Post Transfer', { readBack: 'Get Transfers' }],
  ['POST', 'Receive Transfer', { readBack: 'Get Transfer Detail' }],
  ['PATCH', 'Correct Supply', { readBack: 'Fetch Supplies' }],
  ['PATCH', 'Allocate Supply Payment', { readBack: 'Fetch Supplies' }],
  ['PATCH', 'Delivery Status', { readBack: 'Delivery Orders' }],
  ['POST', 'Invoice', { readBack: 'Invoices' }],
  ['DELETE', 'Delete Invoice', { readBack: 'Invoices' }],
  ['POST', 'Inventory operation', { readBack: 'Inventory operation' }],
  ['PUT', 'Inventory operation', { readBack: 'Inventory operation' }],
  ['DELETE', 'Inventory operation', { readBack: 'Inventory operation' }],
  ['POST', 'Human Resources', { readBack: 'Human Resources' }],
  ['POST', 'Sales fulfilment', { readBack: 'Sales fulfilment' }],
  ['POST', 'Production', { readBack: 'Production' }],
  ['PUT', 'Human Resources', { readBack: 'Human Resources' }],
  ['DELETE', 'Human Resources', { readBack: 'Human Resources' }],
  ['POST', 'Finalize Session', { readBack: 'Get Session' }],
  ['POST', 'Save Layaway', { key: 'uniqueReference' }],
  ['PUT', 'Save Layaway', { key: 'uniqueReference' }],
]

const Writes = new Set(['POST', 'PUT', 'PATCH', 'DELETE'])
const writes = () => declaredEndpoints.filter((declared) => Writes.has(declared.method))
const reads = () => new Set(declaredEndpoints.filter((declared) => declared.method === 'GET').map((declared) => declared.label))

describe('the safety every write declares', () => {
  it('is declared by every write, and by no read', () => {
    expect(writes().length).toBeGreaterThan(0)
    expect(writes().filter((declared) => declared.safety === null)).toEqual([])
    expect(declaredEndpoints.filter((declared) => declared.method === 'GET' && declared.safety !== null)).toEqual([])
  })

  it.each(Moving)('%s %s: as the table says', (method, label, safety) => {
    const found = writes().filter((declared) => declared.method === method && declared.label === label)
    expect(found.length).toBeGreaterThan(0)
    for (const declared of found) expect(declared.safety).toEqual(safety)
    if (typeof safety === 'object' && 'readBack' in safety) expect(reads().has(safety.readBack)).toBe(true)
  })

  it('leaves plain only the writes that move no money, stock or document', () => {
    const moving = new Set(Moving.map(([method, label]) => `${method} ${label}`))
    // The hotel's reservation shares its label with the hotel's plain writes, a
    // clinic's bill with the clinic's, and a stock count's entries and product
    // resets with its plain invitations and close.
    const Shared: Record<string, WriteSafety[]> = { Hotel: [{ key: 'uniqueReference' }], Clinic: [{ key: 'requestId' }], 'Stock count': [{ readBack: 'Stock count' }, { readBack: 'Stock count' }] }
    const plain = writes().filter((declared) => !moving.has(`${declared.method} ${declared.label}`) && !(declared.label in Shared && typeof declared.safety === 'object'))
    expect(plain.filter((declared) => declared.safety !== 'plain')).toEqual([])
    for (const [label, safeties] of Object.entries(Shared)) expect(writes().filter((declared) => declared.label === label && declared.safety !== 'plain').map((declared) => declared.safety)).toEqual(safeties)
    // A plain write whose name speaks of money, stock or a document is one of these.
    const NamedButPlain = new Set(['Authorize', 'Update Product Prices', 'Automatic Discount', 'Save Outlet Payment Mapping', 'Save Payment Gateway', 'Refresh Universal Products', 'Queue Report Export', 'Compare Sales', 'Update Asset', 'Create Wholesale', 'Delete Wholesale', 'Create Expense Category', 'Update Expense Category', 'Production', 'Authorize Refund', 'Stock count', 'Email Receipt'])
    const sounding = /sale|refund|cash|pay|purchase|supply|stock|transfer|expense|asset|production|payroll|invoice|deposit|posting|receipt|reservation|bill/i
    expect(plain.filter((declared) => sounding.test(declared.label) && !NamedButPlain.has(declared.label)).map((declared) => `${declared.method} ${declared.label}`)).toEqual([])
  })
})
