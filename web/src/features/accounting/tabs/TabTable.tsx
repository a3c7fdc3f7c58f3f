import type { UseQueryResult } from '@tanstack/react-query'
import { Button } from '../../../kit/Button.tsx'
import { DataPage } from '../../../kit/dataPage/index.ts'
import type { EntryKind } from '../entryForm.ts'
import type { AccountingTabProps, RowView } from './accountingTab.ts'
import { shownRows, tableSorting, type TabColumn } from './tabColumns.tsx'

interface TabTableProps<Row> {
  rows: UseQueryResult<Row[]>
  view: RowView
  columns: TabColumn<Row>[]
  getRowKey: (row: Row, index: number) => string | number
  emptyTitle: string
  emptyDescription: string
}

// A tab's own list: searched and ordered by the page, with its loading and failure.
export function TabTable<Row>({ rows, view, ...table }: TabTableProps<Row>) {
  return (
    <DataPage.Table
      {...table}
      rows={shownRows(rows.data ?? [], view, table.columns)}
      {...tableSorting(view)}
      isLoading={rows.isLoading}
      isError={rows.isError}
      error={rows.error}
      onRetry={() => void rows.refetch()}
    />
  )
}

// A tab's button beside the page's title that opens a new entry of its kind.
export function EntryButton({ openEntry, kind, label }: Pick<AccountingTabProps, 'openEntry'> & { kind: EntryKind; label: string }) {
  return (
    <Button variant="primary" onClick={() => { openEntry(kind); }}>
      {label}
    </Button>
  )
}
