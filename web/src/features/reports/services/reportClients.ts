import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { mapProductRow, stockText, type ProductRow } from '../stock/stockMovements.ts'
import { queryString, type QueryParams } from './queryString.ts'
import { reportPageReply, salesDetailNumbers, transactionDetailNumbers, valuationDetailNumbers, type NumericRule, type ReportPage, type ReportRow } from './reportPage.ts'

const Row = z.record(z.string(), z.unknown())
const Rows = z.array(Row)

// An empty reply reads as an empty record or list.
const RecordReply = z.preprocess((value) => value ?? {}, Row)
const ListReply = z.preprocess((value) => value ?? [], Rows)

const atQuery = ({ path, params }: { path: string; params: QueryParams }): string => `${path}${queryString(params)}`

// A report read: the path and query of the call, its reply from the service's envelope.
const reportRead =
  <Schema extends z.ZodType>(reply: Schema, operation: string) =>
  (path: string, params: QueryParams = {}, signal?: AbortSignal): Promise<z.output<Schema>> =>
    endpoint({ method: 'GET', path: atQuery, reply, label: operation, read: 'envelope' })({ params: { path, params }, signal })

const getPage = (path: string, params: QueryParams, operation: string, rule?: NumericRule, signal?: AbortSignal): Promise<ReportPage> =>
  reportRead(reportPageReply(rule), operation)(path, params, signal)

const getRecord = (path: string, params: QueryParams, operation: string, signal?: AbortSignal): Promise<ReportRow> => reportRead(RecordReply, operation)(path, params, signal)

const getList = (path: string, operation: string, signal?: AbortSignal): Promise<ReportRow[]> => reportRead(ListReply, operation)(path, {}, signal)

// A transfer's details: its own members and its lines (none when unreadable).
const TransferDetails = z.preprocess((value) => value ?? {}, z.looseObject({ items: Rows.catch([]) }))
export type TransferDetails = z.output<typeof TransferDetails>

const StockBase = '/stock-summary'
const ReportsBase = '/reports'

const SummaryBlocks = ['inflows', 'outflows', 'netFlows', 'adjustIn', 'adjustOut'] as const

// Each movement block of the summary carries its count under one name.
function withBlockCounts(summary: ReportRow): ReportRow {
  const counted: ReportRow = { ...summary }
  for (const name of SummaryBlocks) {
    const parsed = Row.safeParse(summary[name])
    if (!parsed.success) continue
    const count = parsed.data.movementCount ?? parsed.data.transactionCount ?? parsed.data.count
    counted[name] = { ...parsed.data, movementCount: count, count }
  }
  return counted
}

export const StockSummaryClient = {
  summary: async (params: QueryParams, signal?: AbortSignal) => withBlockCounts(await getRecord(StockBase, params, 'Get Stock Summary', signal)),
  productReport: (params: QueryParams, signal?: AbortSignal): Promise<ProductRow[]> =>
    reportRead(ListReply.transform((rows) => rows.map(mapProductRow)), 'Get Product Report')(`${StockBase}/product-report`, params, signal),
  productTransactions: (productId: number, params: QueryParams, signal?: AbortSignal) =>
    reportRead(ListReply, 'Get Product Transactions')(`${StockBase}/product-report/${String(productId)}/transactions`, params, signal),
  reorder: (params: QueryParams, signal?: AbortSignal) => getPage(`${StockBase}/reorder`, { pageSize: 100, ...params }, 'Get Reorder Report', undefined, signal),
  position: (params: QueryParams, signal?: AbortSignal) => getPage(`${StockBase}/position`, { pageSize: 100, ...params }, 'Get Stock Position', undefined, signal),
  valuationDetails: (params: QueryParams, signal?: AbortSignal) =>
    getPage(`${StockBase}/valuation/details`, { pageSize: 50, ...params, compact: true }, 'Get Stock Valuation Details', valuationDetailNumbers, signal),
  valuationTotals: (params: QueryParams, signal?: AbortSignal) => getRecord(`${StockBase}/valuation/totals`, params, 'Get Stock Valuation Totals', signal),
  transfers: (params: QueryParams, signal?: AbortSignal) => getPage(`${StockBase}/transfers`, { pageSize: 100, ...params }, 'Get Transfers Report', undefined, signal),
  transferDetails: (transferId: string | number, signal?: AbortSignal): Promise<TransferDetails> =>
    reportRead(TransferDetails, 'Get Transfer Details')(`${StockBase}/transfers/${String(transferId)}`, {}, signal),
  filterStores: (signal?: AbortSignal) => getList(`${ReportsBase}/filter-options/stores`, 'Get Filter Stores', signal),
  // The supplier choice reads the purchases' supplier list, as {id, name}.
  suppliers: async (signal?: AbortSignal): Promise<ReportRow[]> =>
    (await getList('/supplies/suppliers', 'Fetch Suppliers', signal)).map((row) => ({
      id: row.id ?? row.supplierId ?? row.SupplierId,
      name: stockText(row.name, row.Name, row.fullName, row.FullName),
    })),
}

const compareSales = endpoint({ method: 'POST', safety: 'plain', path: `${ReportsBase}/sales-comparison`, reply: reportPageReply(), label: 'Compare Sales', read: 'envelope' })

export type FilterOptionKind = 'stores' | 'transaction-types' | 'transactors' | 'staff' | 'categories' | 'departments' | 'manufacturers' | 'outlets' | 'devices' | 'sales-summary-keys'

export const ReportsClient = {
  filterOptions: (kind: FilterOptionKind, signal?: AbortSignal) => getList(`${ReportsBase}/filter-options/${kind}`, 'Get Filter Options', signal),
  financePage: (kind: string, params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/finance/${kind}-page`, params, 'Get Finance Report', undefined, signal),
  staffPage: (kind: string, params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/staff/${kind}-page`, params, 'Get Staff Report', undefined, signal),
  cataloguePage: (area: string, kind: string, params: QueryParams, signal?: AbortSignal) =>
    getPage(`${ReportsBase}/${area}/${kind}-page`, params, 'Get Catalogue Report', undefined, signal),
  transactionSummary: (params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/transactions-page`, { groupBy: 'store', ...params }, 'Get Transaction Summary', undefined, signal),
  transactionDetails: (params: QueryParams, signal?: AbortSignal) =>
    getPage(`${ReportsBase}/transaction-details`, { pageSize: 100, ...params, compact: true }, 'Get Transaction Details', transactionDetailNumbers, signal),
  transactionBreakdown: (journalId: number, signal?: AbortSignal) => getRecord(`${ReportsBase}/transaction-breakdown/${String(journalId)}`, {}, 'Get Transaction Breakdown', signal),
  salesSummary: (params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/sales-page`, { groupBy: 'store', ...params }, 'Get Sales Summary', undefined, signal),
  salesDetails: (params: QueryParams, signal?: AbortSignal) =>
    getPage(`${ReportsBase}/sales-details`, { pageSize: 100, ...params, compact: true }, 'Get Sales Details', salesDetailNumbers, signal),
  salesComparison: (periods: readonly { label: string; from: string; to: string }[]) => compareSales({ body: { periods } }),
  operationalSummary: (kind: string, params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/${kind}-page`, params, 'Get Operational Summary', undefined, signal),
  operationalDetails: (kind: 'payments' | 'presales', params: QueryParams, signal?: AbortSignal) =>
    getPage(`${ReportsBase}/${kind === 'payments' ? 'payment' : 'presale'}-details`, params, 'Get Operational Details', undefined, signal),
  presaleItems: (journalId: number, signal?: AbortSignal) => getList(`${ReportsBase}/presales/${String(journalId)}/items`, 'Get Pre-sale Items', signal),
  activitySummary: (kind: string, params: QueryParams, signal?: AbortSignal) => getRecord(`${ReportsBase}/activity/${kind}-page`, params, 'Get Activity Summary', signal),
  activityDetails: (kind: string, params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/activity/${kind}-details`, params, 'Get Activity Details', undefined, signal),
}
