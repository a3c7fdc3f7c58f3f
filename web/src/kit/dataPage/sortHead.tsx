import type { ReactNode } from 'react'
import type { DataColumn } from './dataColumn.ts'

export type SortDirection = 'asc' | 'desc'

export interface SortState {
  sortField?: string
  sortDirection?: SortDirection
  onSort?: (sortKey: string) => void
}

function sortMark<Row>(column: DataColumn<Row>, sortField?: string, sortDirection?: SortDirection): string {
  if ((column.sortKey ?? column.key) !== sortField) return '↕'
  return sortDirection === 'desc' ? '▼' : '▲'
}

// A column's heading: a sort button where the column sorts and the table takes a sort.
export function headOf<Row>(column: DataColumn<Row>, { sortField, sortDirection, onSort }: SortState): ReactNode {
  if (!column.sortable || !onSort) return column.header
  return (
    <button type="button" className="dp-sort" onClick={() => { onSort(column.sortKey ?? column.key) }}>
      {column.header} <span>{sortMark(column, sortField, sortDirection)}</span>
    </button>
  )
}
