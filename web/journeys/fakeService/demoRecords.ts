import { envelope, mount, type AskedRequest } from '../../src/test/fakeRoute.ts'
import { expenseRoutes } from '../../src/features/expenses/fakeRoutes.ts'
import type { FakeRow } from '../../src/features/reports/fakeReportSums.ts'
import type { DemoStore } from './demoStock.ts'
import type { FakeService } from './fakeService.ts'

// The demonstration business's records as its reports read them: the
// expense vouchers and the posted purchases, each read afresh.

// What the reports are computed from: the screens' records and the reports' own data.
export type DemoRecords = Pick<FakeService, 'screens' | 'reports'>

// The expense vouchers as the expenses area lists them, through its own route.
export function vouchers(service: DemoRecords): Record<string, unknown>[] {
  const request: AskedRequest = { method: 'GET', path: '/expenses/report-details', query: new URLSearchParams(), header: () => '', body: {} }
  const answer = mount(expenseRoutes, service.screens.expenses)(request) ?? envelope([])
  return (answer.body as { data: Record<string, unknown>[] }).data
}

export const expenseRows = (service: DemoRecords): FakeRow[] =>
  vouchers(service).map((voucher) => ({
    id: voucher.journalId,
    journalId: voucher.journalId,
    date: voucher.date,
    receiptNo: voucher.receiptNo,
    type: voucher.type,
    description: voucher.remarks,
    transactor: voucher.transactor,
    staff: voucher.staff,
    outlet: voucher.outlet,
    status: voucher.approved === true ? 'Approved' : 'Pending',
    approvedBy: '',
    amount: voucher.amount,
    cash: 0,
  }))

export function purchaseRows(service: DemoRecords, stores: readonly DemoStore[]): { invoices: FakeRow[]; lines: FakeRow[] } {
  const { purchasing } = service.screens
  const outletOf = (storeId: number) => stores.find((store) => store.id === storeId)?.outletName ?? ''
  const posted = purchasing.wizard.posted.map((entry) => ({ entry, supply: purchasing.supplies.find((supply) => supply.JournalId === entry.journalId) }))
  const invoices = posted.map(({ entry, supply }) => ({
    id: entry.journalId,
    journalId: entry.journalId,
    date: supply?.Date ?? '',
    reference: entry.receiptNo,
    party: supply?.Transactor ?? '',
    outlet: outletOf(Number(entry.body.storeId)),
    store: supply?.Store ?? '',
    staff: supply?.Staff ?? '',
    amount: supply?.Amount ?? 0,
    value: supply?.Cash ?? 0,
  }))
  const lines = posted.flatMap(({ entry, supply }) =>
    (Array.isArray(entry.body.items) ? (entry.body.items as Record<string, unknown>[]) : []).map((item, index) => {
      const product = purchasing.wizard.products.find((candidate) => candidate.ProductId === Number(item.productId))
      const quantity = Number(item.quantity) || 0
      return {
        id: entry.journalId * 100 + index,
        date: supply?.Date ?? '',
        reference: entry.receiptNo,
        party: supply?.Transactor ?? '',
        code: product?.Code ?? '',
        description: product?.Description ?? '',
        outlet: outletOf(Number(entry.body.storeId)),
        store: supply?.Store ?? '',
        quantity,
        unitPrice: Number(item.unitCost) || 0,
        amount: quantity * (Number(item.unitCost) || 0),
      }
    }),
  )
  return { invoices, lines }
}
