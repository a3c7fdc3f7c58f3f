// One key family per report resource.
export const reportKeys = {
  filterOptions: (kind: string) => ['reports', 'filter-options', kind] as const,
  transactionBreakdown: (journalId: number) => ['reports', 'transaction-breakdown', journalId] as const,
  presaleItems: (journalId: number) => ['reports', 'presale-items', journalId] as const,
  transferDetails: (id: string) => ['reports', 'transfer-details', id] as const,
  summary: (report: string, params: unknown) => ['reports', 'summary', report, params] as const,
}
