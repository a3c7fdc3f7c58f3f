import { stockAt } from '../../src/test/business/stockBook.ts'
import type { FakeRow } from '../../src/features/reports/fakeReportSums.ts'
import { expenseRows, purchaseRows, type DemoRecords } from './demoRecords.ts'
import { financeReports } from './demoLedger.ts'
import { peopleReports } from './demoPeopleReports.ts'
import { DemoReorderLevel, type DemoStore } from './demoStock.ts'
import { stockReports } from './demoStockReports.ts'
import type { FakeService } from './fakeService.ts'

// The demonstration business's reports as its records give them: its
// expenses and consumable uses, its purchases, its transfers, its payrolls,
// its refunds and its stock, each asked afresh at every call. It makes up no
// history, so a report of what it keeps no record of has no rows.

const TransferStatus: Readonly<Record<number, string>> = { 0: 'Initiated', 1: 'Received' }

function transferRows(service: DemoRecords, stores: readonly DemoStore[]): FakeRow[] {
  const { transfers } = service.screens
  const storeName = (id: number) => stores.find((store) => store.id === id)?.name ?? ''
  const product = (id: number) => transfers.products.find((candidate) => candidate.id === id)
  return transfers.movements.map((movement) => {
    const value = movement.items.reduce((sum, item) => sum + item.quantity * item.unitCost, 0)
    return {
      id: movement.moveId,
      movementNo: movement.movementNo,
      reference: movement.movementNo,
      date: movement.enteredOn,
      fromStore: storeName(movement.fromStoreId),
      toStore: storeName(movement.toStoreId),
      from: storeName(movement.fromStoreId),
      to: storeName(movement.toStoreId),
      createdBy: movement.staff,
      staff: movement.staff,
      receivedBy: movement.receivedBy ?? '',
      statusId: movement.statusId,
      transferStatus: movement.statusId,
      status: TransferStatus[movement.statusId] ?? '',
      totalValue: value,
      amount: value,
      items: movement.items.map((item) => ({ productName: product(item.productId)?.description ?? '', unit: product(item.productId)?.unit ?? '', quantityOut: item.quantity, sellPrice: item.unitCost, net: item.quantity * item.unitCost })),
    }
  })
}

// Each wage of a run, dated on the run's value date, as the payroll report lists it.
const payrollRows = (service: DemoRecords): FakeRow[] =>
  service.screens.payroll.runs.flatMap((run) =>
    run.wages.map((wage) => {
      const kept = wage.items.filter((item) => item.ignored !== true)
      const allowance = kept.reduce((sum, item) => sum + item.credit, 0)
      const deduction = kept.reduce((sum, item) => sum + item.debit, 0)
      return { id: wage.wageId, date: run.valueDate, reference: `PAY-${String(run.payrollId)}`, staff: wage.staff, group: '', account: wage.bank, accountNumber: wage.accountNo, allowance, deduction, pension: 0, amount: allowance - deduction }
    }),
  )

const refundRows = (service: DemoRecords): FakeRow[] =>
  service.screens.refunds.map((refund) => {
    const gross = refund.items.reduce((sum, item) => sum + item.quantity * item.unitPrice, 0)
    const net = refund.items.reduce((sum, item) => sum + item.quantity * item.unitPrice * (1 - item.percentageDiscount / 100), 0)
    return { id: refund.refundId, date: refund.date, receiptNo: refund.receiptNo, description: refund.items.map((item) => item.description).join(', '), transactor: '', staff: refund.enteredBy, status: refund.statusId === 0 ? 'Pending' : 'Authorized', approvedBy: '', gross, discount: gross - net, net }
  })

// Each product in each store the business holds, with its figure in the one stock book.
export function stockRows(service: DemoRecords, stores: readonly DemoStore[]): FakeRow[] {
  const { book, details } = service.screens.catalogue.stock
  return stores.flatMap((store) =>
    Object.entries(details).map(([id, detail]) => {
      const productId = Number(id)
      const quantity = stockAt(book, productId, store.id)
      const cost = Number(detail.cost) || 0
      const price = Number(detail.price) || 0
      return {
        id: productId * 100 + store.id,
        productId,
        code: detail.code,
        description: detail.description,
        category: detail.category,
        department: detail.department,
        unit: detail.unit,
        outletId: store.outletId,
        outlet: store.outletName,
        store: store.name,
        quantity,
        balance: quantity,
        costPrice: cost,
        unitPrice: price,
        costValue: quantity * cost,
        currentCostValue: quantity * cost,
        retailValue: quantity * price,
        currentRetailValue: quantity * price,
        amount: quantity * cost,
        value: quantity * price,
        brandId: 0,
        brand: '',
      }
    }),
  )
}

// Each product an outlet holds no more of than its reorder level, over the outlet's stores;
// an outlet that holds nothing at all keeps no stock to reorder.
export function reorderRows(service: DemoRecords, stores: readonly DemoStore[]): FakeRow[] {
  const rows = stockRows(service, stores)
  const outlets = [...new Set(rows.filter((row) => Number(row.quantity) > 0).map((row) => Number(row.outletId)))]
  return outlets.flatMap((outletId) => {
    const held = rows.filter((row) => row.outletId === outletId)
    return [...new Set(held.map((row) => Number(row.productId)))].flatMap((productId) => {
      const own = held.filter((row) => row.productId === productId)
      const onHand = own.reduce((sum, row) => sum + Number(row.quantity), 0)
      if (onHand > DemoReorderLevel) return []
      const { code, description, category, department, unit, outlet } = own[0]
      return [{ id: productId * 100 + outletId, productId, code, description, category, department, unit, outletId, outlet, quantity: onHand, onHand, balance: onHand, reorderLevel: DemoReorderLevel, count: DemoReorderLevel, shortage: DemoReorderLevel - onHand, suggestedOrder: 2 * DemoReorderLevel - onHand }]
    })
  })
}

export function shareDemoReports(service: DemoRecords, stores: readonly DemoStore[]): void {
  const { reports } = service
  reports.history = false
  // Its filters offer its own stores and outlets.
  reports.choices = {
    stores: () => stores.map((store) => ({ id: store.id, name: store.name })),
    outlets: () => [...new Map(stores.map((store) => [store.outletId, { id: store.outletId, name: store.outletName }])).values()],
  }
  const stock = () => stockRows(service, stores)
  const purchases = () => purchaseRows(service, stores)
  Object.assign(reports.records, {
    'activity-expenses': () => expenseRows(service),
    'activity-refunds': () => refundRows(service),
    'inventory-supply-by-invoice': () => purchases().invoices,
    'inventory-supply-by-product': () => purchases().lines,
    transfers: () => transferRows(service, stores),
    'inventory-transfers': () => transferRows(service, stores),
    'finance-payroll': () => payrollRows(service),
    position: stock,
    'inventory-stocks-by-stores': stock,
    'inventory-stock-valuation': stock,
    valuation: stock,
    reorder: () => reorderRows(service, stores),
    'inventory-reorder-list': () => reorderRows(service, stores),
    'inventory-stock-summary': stock,
    ...stockReports(service, stores),
    ...financeReports(service, stores),
    ...peopleReports(service),
  } satisfies ReportRecords)
}

type ReportRecords = FakeService['reports']['records']

