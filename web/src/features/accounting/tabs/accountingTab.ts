import type { ComponentType } from 'react'
import type { AccountFilter } from '../accountFilter.ts'
import type { AccountingCatalogue, Capability } from '../accountingService.ts'
import type { DetailsSubject } from '../AccountingDetails.tsx'
import type { EntryKind } from '../entryForm.ts'

export type TabName = 'accounts' | 'bank' | 'bankPayments' | 'cheques' | 'journal' | 'payments' | 'tax' | 'loans'

// How the page's search box and column headers order a tab's rows.
export interface RowView {
  search: string
  sortField: string | null
  ascending: boolean
  onSort: (field: string) => void
}

// What the page hands every tab: the catalogue, the user's capabilities, the
// rows' view and the page's dialogs.
export interface AccountingTabProps {
  catalogue: AccountingCatalogue
  can: (capability: Capability) => boolean
  view: RowView
  accountFilter: AccountFilter
  openEntry: (kind: EntryKind, row?: Record<string, unknown>) => void
  showDetails: (subject: DetailsSubject) => void
}

// One tab of an accounting page, declared as data.
export interface AccountingTab {
  id: TabName
  title: string
  // The catalogue's capability that opens the tab.
  rule: Capability
  // The tab's table or form, below the page's header.
  Body: ComponentType<AccountingTabProps>
  // Its buttons beside the page's title.
  Actions?: ComponentType<AccountingTabProps>
  // The account tabs narrow the chart by head and ledger.
  filtersAccounts?: true
}
