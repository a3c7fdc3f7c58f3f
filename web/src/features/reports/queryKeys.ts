import { keyFamily } from '../../platform/query/keyFamily.ts'

// One key family per report resource.
const filterOptions = keyFamily('report-filter-options')
const transactionBreakdowns = keyFamily('transaction-breakdowns')
const presaleItems = keyFamily('presale-items')
const transferDetails = keyFamily('transfer-details')
const summaries = keyFamily('report-summaries')
export const reportKeys = {
  filterOptions: (kind: string) => filterOptions.list(kind),
  transactionBreakdown: (journalId: number) => transactionBreakdowns.detail(journalId),
  presaleItems: (journalId: number) => presaleItems.detail(journalId),
  transferDetails: (id: string) => transferDetails.detail(id),
  summary: (report: string, params: unknown) => summaries.list({ report, params }),
}
