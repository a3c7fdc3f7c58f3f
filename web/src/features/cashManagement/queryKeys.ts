import { keyFamily } from '../../platform/query/keyFamily.ts'

export const cashEvacuationSummaryKeys = keyFamily('cashEvacuationSummary')
export const cashEvacuationDetailsKeys = keyFamily('cashEvacuationDetails')
export const cashAccountBreakdownKeys = keyFamily('cashAccountBreakdown')
