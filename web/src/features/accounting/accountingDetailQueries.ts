import { queryOptions } from '@tanstack/react-query'
import { transactorKeys } from '../../shared/transactorAccounts/keys.ts'
import { AccountingService } from './accountingService.ts'
import { accountingRowKeys } from './queryKeys.ts'

// The query options of the details and the transactor search.
export const AccountingQueries = {
  journal: (journalId: number) => queryOptions({ queryKey: accountingRowKeys.detail({ journalId }), queryFn: () => AccountingService.journal(journalId) }),
  audit: (chequeId: number) => queryOptions({ queryKey: accountingRowKeys.detail({ chequeId }), queryFn: () => AccountingService.audit(chequeId) }),
  // Nothing is searched until a text is given.
  transactors: (searched: string | null) =>
    queryOptions({ queryKey: transactorKeys.search(searched ?? ''), queryFn: () => AccountingService.transactors(searched ?? ''), enabled: searched !== null }),
}
