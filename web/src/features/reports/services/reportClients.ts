import { z } from 'zod'
import { ApiClient } from '../../../platform/api/apiClient.ts'
import { readReply } from '../../../platform/api/readReply.ts'
import { mapProductRow, stockText, type ProductRow } from '../stock/stockMovements.ts'
import { queryString, type QueryParams } from './queryString.ts'
import { readReportPage, salesDetailNumbers, transactionDetailNumbers, valuationDetailNumbers, type NumericRule, type ReportPage, type ReportRow } from './reportPage.ts'

const Row = z.record(z.string(), z.unknown())
const Rows = z.array(Row)

async function getValue(path: string, params: QueryParams, operation: string, signal?: AbortSignal): Promise<unknown> {
  const envelope = await ApiClient.get(`${path}${queryString(params)}`, { label: operation, ...(signal ? { signal } : {}) })
  return envelope.data
}

const getPage = async (path: string, params: QueryParams, operation: string, rule?: NumericRule, signal?: AbortSignal): Promise<ReportPage> =>
  readReportPage(await getValue(path, params, operation, signal), operation, rule)

const getRecord = async (path: string, params: QueryParams, operation: string, signal?: AbortSignal): Promise<ReportRow> =>
  readReply(Row, (await getValue(path, params, operation, signal)) ?? {}, operation)

const getList = async (path: string, operation: string, signal?: AbortSignal): Promise<ReportRow[]> => {
  const value = await getValue(path, {}, operation, signal)
  return readReply(Rows, value ?? [], operation)
}

// A transfer's details: its own members and its lines (none when unreadable).
const TransferDetails = z.looseObject({ items: Rows.catch([]) })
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
  productReport: async (params: QueryParams, signal?: AbortSignal): Promise<ProductRow[]> =>
    readReply(Rows, (await getValue(`${StockBase}/product-report`, params, 'Get Product Report', signal)) ?? [], 'Get Product Report').map(mapProductRow),
  productTransactions: async (productId: number, params: QueryParams, signal?: AbortSignal) =>
    readReply(Rows, (await getValue(`${StockBase}/product-report/${String(productId)}/transactions`, params, 'Get Product Transactions', signal)) ?? [], 'Get Product Transactions'),
  reorder: (params: QueryParams, signal?: AbortSignal) => getPage(`${StockBase}/reorder`, { pageSize: 100, ...params }, 'Get Reorder Report', undefined, signal),
  position: (params: QueryParams, signal?: AbortSignal) => getPage(`${StockBase}/position`, { pageSize: 100, ...params }, 'Get Stock Position', undefined, signal),
  valuationDetails: (params: QueryParams, signal?: AbortSignal) =>
    getPage(`${StockBase}/valuation/details`, { pageSize: 50, ...params, compact: true }, 'Get Stock Valuation Details', valuationDetailNumbers, signal),
  valuationTotals: (params: QueryParams, signal?: AbortSignal) => getRecord(`${StockBase}/valuation/totals`, params, 'Get Stock Valuation Totals', signal),
  transfers: (params: QueryParams, signal?: AbortSignal) => getPage(`${StockBase}/transfers`, { pageSize: 100, ...params }, 'Get Transfers Report', undefined, signal),
  transferDetails: async (transferId: string | number, signal?: AbortSignal): Promise<TransferDetails> =>
    readReply(TransferDetails, (await getValue(`${StockBase}/transfers/${String(transferId)}`, {}, 'Get Transfer Details', signal)) ?? {}, 'Get Transfer Details'),
  filterStores: (signal?: AbortSignal) => getList(`${ReportsBase}/filter-options/stores`, 'Get Filter Stores', signal),
  // The supplier choice reads the purchases' supplier list, as {id, name}.
  suppliers: async (signal?: AbortSignal): Promise<ReportRow[]> =>
    (await getList('/supplies/suppliers', 'Fetch Suppliers', signal)).map((row) => ({
      id: row.id ?? row.supplierId ?? row.SupplierId,
      name: stockText(row.name, row.Name, row.fullName, row.FullName),
    })),
}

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
  salesComparison: async (periods: readonly { label: string; from: string; to: string }[]) =>
    readReportPage((await ApiClient.post(`${ReportsBase}/sales-comparison`, { periods }, { label: 'Compare Sales' })).data, 'Compare Sales'),
  operationalSummary: (kind: string, params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/${kind}-page`, params, 'Get Operational Summary', undefined, signal),
  operationalDetails: (kind: 'payments' | 'presales', params: QueryParams, signal?: AbortSignal) =>
    getPage(`${ReportsBase}/${kind === 'payments' ? 'payment' : 'presale'}-details`, params, 'Get Operational Details', undefined, signal),
  presaleItems: (journalId: number, signal?: AbortSignal) => getList(`${ReportsBase}/presales/${String(journalId)}/items`, 'Get Pre-sale Items', signal),
  activitySummary: (kind: string, params: QueryParams, signal?: AbortSignal) => getRecord(`${ReportsBase}/activity/${kind}-page`, params, 'Get Activity Summary', signal),
  activityDetails: (kind: string, params: QueryParams, signal?: AbortSignal) => getPage(`${ReportsBase}/activity/${kind}-details`, params, 'Get Activity Details', undefined, signal),
}
