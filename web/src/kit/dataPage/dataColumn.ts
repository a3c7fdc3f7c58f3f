import type { ReactNode } from 'react'

export interface DataColumn<Row> {
  key: string
  header: ReactNode
  render?: (row: Row, index: number) => ReactNode
  className?: string
  width?: string
  sortable?: boolean
  sortKey?: string
  mobileLabel?: string
  mobileSpan?: boolean
  mobileHide?: boolean
}

// A column list may ask for the virtualised table.
export type DataColumns<Row> = readonly DataColumn<Row>[] & { virtualize?: boolean; rowHeight?: number }

export function virtualized<Row>(columns: readonly DataColumn<Row>[], rowHeight?: number): DataColumns<Row> {
  return Object.assign([...columns], { virtualize: true, rowHeight })
}

export function cellOf<Row>(column: DataColumn<Row>, row: Row, index: number): ReactNode {
  if (column.render) return column.render(row, index)
  const value = (row as Record<string, unknown>)[column.key]
  return typeof value === 'string' || typeof value === 'number' || typeof value === 'boolean' ? String(value) : ''
}

export function rowKeyOf<Row>(row: Row, index: number, getRowKey?: (row: Row, index: number) => string | number): string | number {
  if (getRowKey) return getRowKey(row, index)
  const record = row as Record<string, unknown>
  const own = record._rowKey ?? record.id
  return typeof own === 'string' || typeof own === 'number' ? own : index
}
