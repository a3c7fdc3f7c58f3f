import { describe, expect, it } from 'vitest'
import { declaredEndpoints, type WriteSafety } from './endpoint.ts'

// Every module that makes endpoints, so each declaration is made.
import.meta.glob(
  [
    '../../shared/**/*Service.ts',
    '../../features/**/*Service.ts',
    '../../platform/**/*Service.ts',
    '../../shared/stockLines/*.ts',
    '../../shared/stock/stockList.ts',
    '../../shared/customTags/tagChoices.ts',
    '../../shared/expenses/heldExpense.ts',
    '../../shared/layaways/layawayClient.ts',
    '../../shared/offlineSales/offlineUpload.ts',
    '../../shared/printing/waybill/waybillCalls.ts',
    '../../features/sales/{submitSale,catalogueDownload,salesReads,invoices,priceLevels}.ts',
    '../../features/sales/pos/revalidation.ts',
    '../../features/receiptVerification/receiptVerification.ts',
    '../../features/reports/ai/aiChat.ts',
    '../../features/support/hostSupportSession.ts',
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
  ['POST', 'Upload Offline Sale', { key: 'uniqueReference' }],
  ['POST', 'Upload Offline Sales', { key: 'uniqueReference' }],
  ['POST', 'Retry Offline Sale', { readBack: 'Get Offline Queue' }],
  ['POST', 'Post Supply', { key: 'uniqueReference' }],
  ['PATCH', 'Record Supply Payment', { key: 'uniqueReference' }],
  ['POST', 'Record Supplier Payment', { key: 'uniqueReference' }],
  ['POST', 'Receive From Transactor', { key: 'uniqueReference' }],
  ['POST', 'Pay To Transactor', { key: 'uniqueReference' }],
  ['POST', 'Post Transaction', { key: 'uniqueReference' }],
  ['POST', 'Create Supplier Return', { key: 'uniqueReference' }],
  ['POST', 'Save Accounting Entry', { key: 'requestId' }],
  ['PUT', 'Save Accounting Entry', { key: 'requestId' }],
  ['POST', 'Merge Products', { readBack: 'Fetch Products' }],
  ['POST', 'Submit Refund', { readBack: 'Get Active Refunds' }],
  ['POST', 'Pay Refund', { readBack: 'Get Active Refunds' }],
  ['POST', 'Record Evacuation', { readBack: 'Get Evacuation Details' }],
  ['POST', 'Cash to Bank', { readBack: 'Get Account Breakdown' }],
  ['POST', 'Commit Pending Expense', { readBack: 'Get Expense Details' }],
  ['POST', 'Resolve Approval', { readBack: 'Get Approval Session' }],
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
  ['DELETE', 'Delete Layaway', { readBack: 'Get Layaways' }],
  ['POST', 'Human Resources', { readBack: 'Human Resources' }],
  ['POST', 'Sales fulfilment', { readBack: 'Sales fulfilment' }],
  ['POST', 'Production', { readBack: 'Production' }],
  ['PUT', 'Human Resources', { readBack: 'Human Resources' }],
  ['DELETE', 'Human Resources', { readBack: 'Human Resources' }],
  ['PUT', 'Inventory operation', { readBack: 'Inventory operation' }],
  ['DELETE', 'Inventory operation', { readBack: 'Inventory operation' }],
  ['POST', 'Finalize Session', { readBack: 'Get Session' }],
  ['POST', 'Start Maintenance Job', { readBack: 'Recent jobs' }],
  ['POST', 'Save Layaway', { key: 'uniqueReference' }],
  ['PUT', 'Save Layaway', { key: 'uniqueReference' }],
]

// The writes that create or move none of them, so a second one does no harm.
// A new write belongs in one table or the other.
const Plain: readonly [string, string][] = [
  ['DELETE', 'Clinic'],
  ['DELETE', 'Deactivate Customer'],
  ['DELETE', 'Delete Automatic Discount'],
  ['DELETE', 'Delete Category'],
  ['DELETE', 'Delete Custom Tag'],
  ['DELETE', 'Delete Designation'],
  ['DELETE', 'Delete Integration'],
  ['DELETE', 'Delete Notification Rule'],
  ['DELETE', 'Delete Price Level'],
  ['DELETE', 'Delete Product Image'],
  ['DELETE', 'Delete Product'],
  ['DELETE', 'Delete Staff'],
  ['DELETE', 'Delete Supplier'],
  ['DELETE', 'Delete Tag Item'],
  ['DELETE', 'Delete User Group'],
  ['DELETE', 'Delete Wholesale'],
  ['DELETE', 'Disable Automatic Discount'],
  ['DELETE', 'Disconnect Notifications'],
  ['DELETE', 'Hotel'],
  ['DELETE', 'Laboratory'],
  ['DELETE', 'Production'],
  ['DELETE', 'Remove guest profile'],
  ['DELETE', 'Remove patient profile'],
  ['DELETE', 'Revoke Data API App'],
  ['DELETE', 'Unlink Universal Product'],
  ['PATCH', 'Link Approval to Reference'],
  ['PATCH', 'Select Automatic Discount'],
  ['PATCH', 'Set Product Attribute'],
  ['PATCH', 'Set Schedule Status'],
  ['PATCH', 'Update Product Prices'],
  ['PATCH', 'Update Product Status'],
  ['PATCH', 'Update Configuration Settings'],
  ['PATCH', 'Update Offline Sales Mode'],
  ['POST', 'Add Variants To Brand'],
  ['POST', 'Ask AI Analyst'],
  ['POST', 'Attach Product Images'],
  ['POST', 'Authorize Refund'],
  ['POST', 'Authorize'],
  ['POST', 'Automatic Discount'],
  ['POST', 'Bulk Apply Markup'],
  ['POST', 'Bulk Delete'],
  ['POST', 'Bulk Update Category'],
  ['POST', 'Bulk Update Manufacturer'],
  ['POST', 'Bulk Update Settings'],
  ['POST', 'Change Expired Password'],
  ['POST', 'Change Password'],
  ['POST', 'Clinic'],
  ['POST', 'Compare Sales'],
  ['POST', 'Complete MCP Number'],
  ['POST', 'Connect Notifications'],
  ['POST', 'Create Approval Session'],
  ['POST', 'Create Brand With Variants'],
  ['POST', 'Create Category'],
  ['POST', 'Create Custom Attribute'],
  ['POST', 'Create Custom Tag'],
  ['POST', 'Create Customer'],
  ['POST', 'Create Data API App'],
  ['POST', 'Create Designation'],
  ['POST', 'Create Expense Category'],
  ['POST', 'Create Integration'],
  ['POST', 'Create Manufacturer'],
  ['POST', 'Create Notification Rule'],
  ['POST', 'Create Price Level'],
  ['POST', 'Create Price Profile'],
  ['POST', 'Create Product'],
  ['POST', 'Create Service'],
  ['POST', 'Create Session'],
  ['POST', 'Create Staff'],
  ['POST', 'Create Supplier'],
  ['POST', 'Create Tag Item'],
  ['POST', 'Create User Account'],
  ['POST', 'Create User Group'],
  ['POST', 'Create Wholesale'],
  ['POST', 'Create customer'],
  ['POST', 'Deregister Device'],
  ['POST', 'Device Registration'],
  ['POST', 'Email Receipt'],
  ['POST', 'Generate Device OTP'],
  ['POST', 'Hotel'],
  ['POST', 'Hotel quote'],
  ['POST', 'Inventory operation'],
  ['POST', 'Laboratory'],
  ['POST', 'Login'],
  ['POST', 'Queue Report Export'],
  ['POST', 'Refresh Universal Products'],
  ['POST', 'Rotate Data API Key'],
  ['POST', 'Rotate Integration Key'],
  ['POST', 'Run Integration Tests'],
  ['POST', 'Save Automatic Discount'],
  ['POST', 'Save Category'],
  ['POST', 'Set Brand Default Image'],
  ['POST', 'Set Default Product Image'],
  ['POST', 'Start MCP Number'],
  ['POST', 'Stock count'],
  ['POST', 'Support sign-in'],
  ['POST', 'Test Integration'],
  ['POST', 'Upload Guest Identification'],
  ['POST', 'Upload Product Image'],
  ['POST', 'Upload Storefront Image'],
  ['PUT', 'Change Password'],
  ['PUT', 'Clinic'],
  ['PUT', 'Disengage Staff'],
  ['PUT', 'Hotel'],
  ['PUT', 'Laboratory'],
  ['PUT', 'Link Universal Product'],
  ['PUT', 'Production'],
  ['PUT', 'Re-engage Staff'],
  ['PUT', 'Save Automatic Discount'],
  ['PUT', 'Save Category'],
  ['PUT', 'Save Outlet Address'],
  ['PUT', 'Save Outlet Payment Mapping'],
  ['PUT', 'Save Outlet Settings'],
  ['PUT', 'Save Payroll Tax Configuration'],
  ['PUT', 'Save Payment Gateway'],
  ['PUT', 'Save Public MCP Access'],
  ['PUT', 'Save Storefront Logistics'],
  ['PUT', 'Save Storefront Settings'],
  ['PUT', 'Save Supplier Terms'],
  ['PUT', 'Save guest profile'],
  ['PUT', 'Save patient profile'],
  ['PUT', 'Set Designation Role'],
  ['PUT', 'Set Group Role'],
  ['PUT', 'Set Status'],
  ['PUT', 'Set Supplier Products'],
  ['PUT', 'Set User Role'],
  ['PUT', 'Set User Roles'],
  ['PUT', 'Update Asset'],
  ['PUT', 'Update Brand'],
  ['PUT', 'Update Custom Tag'],
  ['PUT', 'Update Customer'],
  ['PUT', 'Update Data API App'],
  ['PUT', 'Update Designation'],
  ['PUT', 'Update Expense Category'],
  ['PUT', 'Update Integration'],
  ['PUT', 'Update MCP Number'],
  ['PUT', 'Update MCP Permission'],
  ['PUT', 'Update Notification Rule'],
  ['PUT', 'Update Product'],
  ['PUT', 'Update Service'],
  ['PUT', 'Update Staff'],
  ['PUT', 'Update Supplier'],
  ['PUT', 'Update Tag Item'],
  ['PUT', 'Update User Account'],
  ['PUT', 'Update User Group'],
]

// Labels that moving writes share with plain ones, and the safeties of the
// moving ones in the order they are declared: the hotel's reservation with the
// hotel's plain writes, a new encounter and a clinic's bill with the clinic's,
// a stock count's entries and product resets with its invitations and close,
// and the inventory operations' writes (every one under one label) with their
// suggestions asked for and reorder levels applied.
const Shared: Record<string, WriteSafety[]> = {
  Hotel: [{ key: 'uniqueReference' }],
  'Inventory operation': [{ readBack: 'Inventory operation' }, { readBack: 'Inventory operation' }, { readBack: 'Inventory operation' }, { readBack: 'Inventory operation' }],
  Clinic: [{ readBack: 'Clinic' }, { key: 'requestId' }],
  'Stock count': [{ readBack: 'Stock count' }, { readBack: 'Stock count' }],
}
const sharedMoving = (declared: { label: string; safety: WriteSafety | null }) => declared.label in Shared && typeof declared.safety === 'object'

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

  it('is classified for every write: each is in one table or the other', () => {
    const classified = new Set([...Moving, ...Plain].map(([method, label]) => `${method} ${label}`))
    expect([...new Set(writes().map((declared) => `${declared.method} ${declared.label}`))].filter((write) => !classified.has(write))).toEqual([])
  })

  it.each(Plain)('%s %s: plain', (method, label) => {
    const found = writes().filter((declared) => declared.method === method && declared.label === label && !sharedMoving(declared))
    expect(found.length).toBeGreaterThan(0)
    for (const declared of found) expect(declared.safety).toBe('plain')
  })

  it('leaves plain only the writes that move no money, stock or document', () => {
    const moving = new Set(Moving.map(([method, label]) => `${method} ${label}`))
    const plain = writes().filter((declared) => !moving.has(`${declared.method} ${declared.label}`) && !sharedMoving(declared))
    expect(plain.filter((declared) => declared.safety !== 'plain')).toEqual([])
    for (const [label, safeties] of Object.entries(Shared)) expect(writes().filter((declared) => declared.label === label && declared.safety !== 'plain').map((declared) => declared.safety)).toEqual(safeties)
    // A plain write whose name speaks of money, stock or a document is one of these.
    const NamedButPlain = new Set(['Authorize', 'Update Product Prices', 'Automatic Discount', 'Save Outlet Payment Mapping', 'Save Payment Gateway', 'Refresh Universal Products', 'Queue Report Export', 'Compare Sales', 'Update Asset', 'Create Wholesale', 'Delete Wholesale', 'Create Expense Category', 'Update Expense Category', 'Production', 'Authorize Refund', 'Stock count', 'Email Receipt', 'Update Offline Sales Mode', 'Save Payroll Tax Configuration'])
    const sounding = /sale|refund|cash|pay|purchase|supply|stock|transfer|expense|asset|production|payroll|invoice|deposit|posting|receipt|reservation|bill/i
    expect(plain.filter((declared) => sounding.test(declared.label) && !NamedButPlain.has(declared.label)).map((declared) => `${declared.method} ${declared.label}`)).toEqual([])
  })
})
