import { queryOptions } from '@tanstack/react-query'
import { stockKeys } from '../../shared/stock/keys.ts'
import { TransactorAccountService, transactorKeys } from '../../shared/transactorAccounts/index.ts'
import { reportKeys } from './queryKeys.ts'
import type { QueryParams } from './services/queryString.ts'
import { ReportsClient, StockSummaryClient, type FilterOptionKind } from './services/reportClients.ts'
import type { ReportPage, ReportRow } from './services/reportPage.ts'
import { sentPeriod, type Period } from './services/reportPeriod.ts'
import { stockText } from './stock/stockMovements.ts'

type SummaryRead = (params: QueryParams, signal?: AbortSignal) => Promise<ReportPage>

// The query options of the reports' own reads: filter choices, summaries and the details a row opens.
export const ReportQueries = {
  filterOptions: (kind: FilterOptionKind, enabled = true) =>
    queryOptions({ queryKey: reportKeys.filterOptions(kind), queryFn: ({ signal }) => ReportsClient.filterOptions(kind, signal), enabled }),
  // The suppliers come from the stock summary's own list.
  stockChoices: (kind: FilterOptionKind | 'suppliers') =>
    queryOptions({ queryKey: reportKeys.filterOptions(kind), queryFn: ({ signal }) => (kind === 'suppliers' ? StockSummaryClient.suppliers(signal) : ReportsClient.filterOptions(kind, signal)) }),
  reportCustomers: () => queryOptions({ queryKey: transactorKeys.list('report-customers'), queryFn: () => TransactorAccountService.getAccounts() }),
  transactionBreakdown: (journalId: number) =>
    queryOptions({ queryKey: reportKeys.transactionBreakdown(journalId), queryFn: ({ signal }) => ReportsClient.transactionBreakdown(journalId, signal) }),
  presaleItems: (journalId: number) => queryOptions({ queryKey: reportKeys.presaleItems(journalId), queryFn: ({ signal }) => ReportsClient.presaleItems(journalId, signal) }),
  transferDetails: (transferId: string) =>
    queryOptions({ queryKey: reportKeys.transferDetails(transferId), queryFn: ({ signal }) => StockSummaryClient.transferDetails(transferId, signal) }),
  // A trading summary (sales or transactions) of a period, grouped and narrowed by the report's choices.
  tradingSummary: (kind: string, summary: SummaryRead, period: Period | null, groupBy: string, choices: QueryParams) =>
    queryOptions({
      queryKey: reportKeys.summary(kind, { period, groupBy, choices }),
      queryFn: ({ signal }) => summary({ ...(period ? sentPeriod(period) : {}), groupBy, ...choices }, signal),
      enabled: period !== null,
    }),
  operationalSummary: (kind: string, period: Period) =>
    queryOptions({ queryKey: reportKeys.summary(kind, period), queryFn: ({ signal }) => ReportsClient.operationalSummary(kind, { ...sentPeriod(period) }, signal) }),
  activitySummary: (kind: string, period: Period | null) =>
    queryOptions({
      queryKey: reportKeys.summary(`activity-${kind}`, period),
      queryFn: ({ signal }) => ReportsClient.activitySummary(kind, { from: period?.from, to: period?.to }, signal),
      enabled: period !== null,
    }),
  valuationTotals: (asOf: string, choices: QueryParams, enabled: boolean) =>
    queryOptions({
      queryKey: reportKeys.summary('valuation-totals', { asOf, sent: choices }),
      queryFn: ({ signal }) => StockSummaryClient.valuationTotals({ asOf, ...choices }, signal),
      enabled,
    }),
  // The product search is part of the load: clearing it must bring back the rows it left out.
  stockSummary: (params: QueryParams, searchTerm: string) =>
    queryOptions({
      queryKey: stockKeys.summary({ ...params, searchTerm }),
      queryFn: async ({ signal }) => {
        const [summary, products] = await Promise.all([StockSummaryClient.summary(params, signal), StockSummaryClient.productReport({ ...params, searchTerm }, signal)])
        return { summary, products }
      },
    }),
  // The summary of each store on its own; a store whose summary fails is left out.
  storeSummaries: (params: QueryParams, stores: readonly ReportRow[], enabled: boolean) =>
    queryOptions({
      queryKey: stockKeys.summary({ ...params, byStore: stores.map((store) => store.id) }),
      enabled,
      queryFn: async ({ signal }) => {
        const answers = await Promise.allSettled(stores.map((store) => StockSummaryClient.summary({ ...params, storeId: stockText(store.id) }, signal)))
        return answers.flatMap((answer, index) => (answer.status === 'fulfilled' ? [{ store: stores[index], summary: answer.value }] : []))
      },
    }),
  productTransactions: (productId: number, params: QueryParams) =>
    queryOptions({ queryKey: stockKeys.summary({ productId, ...params }), queryFn: ({ signal }) => StockSummaryClient.productTransactions(productId, params, signal) }),
}
