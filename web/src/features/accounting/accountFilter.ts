import type { FilterChip } from '../../kit/dataPage/index.ts'
import type { AccountingCatalogue, LedgerAccount } from './accountingService.ts'

export interface AccountFilter {
  headId: number | null
  nominalId: number | null
}

export const NoAccountFilter: AccountFilter = { headId: null, nominalId: null }

export function filterAccounts(accounts: readonly LedgerAccount[], filter: AccountFilter): LedgerAccount[] {
  return accounts.filter((account) => (filter.headId === null || account.accountHeadId === filter.headId) && (filter.nominalId === null || account.nominalId === filter.nominalId))
}

// The ledgers offered under the chosen head; all of them while no head is chosen.
export const ledgersOf = (catalogue: AccountingCatalogue, headId: number | null) => catalogue.nominals.filter((nominal) => headId === null || nominal.typeId === headId)

export function accountFilterChips(catalogue: AccountingCatalogue, filter: AccountFilter): FilterChip[] {
  const chips: FilterChip[] = []
  if (filter.headId !== null) {
    const head = catalogue.heads.find((entry) => entry.typeId === filter.headId)
    chips.push({ field: 'headId', label: 'Account head', value: head?.description ?? String(filter.headId) })
  }
  if (filter.nominalId !== null) {
    const nominal = catalogue.nominals.find((entry) => entry.nominalId === filter.nominalId)
    chips.push({ field: 'nominalId', label: 'Nominal ledger', value: nominal?.description ?? String(filter.nominalId) })
  }
  return chips
}

// A ledger stays when its head is removed: with no head every ledger is offered.
export function withoutFilter(filter: AccountFilter, field: string): AccountFilter {
  return field === 'headId' ? { headId: null, nominalId: filter.nominalId } : field === 'nominalId' ? { ...filter, nominalId: null } : filter
}

export function chooseHead(catalogue: AccountingCatalogue, filter: AccountFilter, headId: number | null): AccountFilter {
  const keepsLedger = filter.nominalId !== null && ledgersOf(catalogue, headId).some((nominal) => nominal.nominalId === filter.nominalId)
  return { headId, nominalId: keepsLedger ? filter.nominalId : null }
}
