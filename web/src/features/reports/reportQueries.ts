import { queryOptions } from '@tanstack/react-query'
import { TransactorAccountService, transactorKeys } from '../../shared/transactorAccounts/index.ts'
import { reportKeys } from './queryKeys.ts'
import { ReportsClient, StockSummaryClient, type FilterOptionKind } from './services/reportClients.ts'

// The query options of the reports' own reads: filter choices and the details a row opens.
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
}
