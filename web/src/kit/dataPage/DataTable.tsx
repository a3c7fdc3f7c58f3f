import { Fragment, type KeyboardEvent, type ReactNode } from 'react'
import { cellOf, rowKeyOf, type DataColumns } from './dataColumn.ts'
import { headOf, type SortDirection } from './sortHead.tsx'
import { VirtualTable } from './VirtualTable.tsx'

export type { SortDirection } from './sortHead.tsx'

interface DataTableProps<Row> {
  columns: DataColumns<Row>
  rows: readonly Row[]
  sortField?: string
  sortDirection?: SortDirection
  onSort?: (sortKey: string) => void
  onRowClick?: (row: Row) => void
  rowClassName?: (row: Row) => string | undefined
  isLoading?: boolean
  isError?: boolean
  error?: unknown
  onRetry?: () => void
  emptyIcon?: ReactNode
  emptyTitle?: string
  emptyDescription?: string
  renderAfterRow?: (row: Row, index: number) => ReactNode
  getRowKey?: (row: Row, index: number) => string | number
}

function errorText(error: unknown): string {
  return error instanceof Error && error.message !== '' ? error.message : typeof error === 'string' && error !== '' ? error : 'An unexpected error occurred'
}

export function DataTable<Row>(props: DataTableProps<Row>) {
  const { columns, rows, sortField, sortDirection, onSort, onRowClick, rowClassName, isLoading, isError, error, onRetry, emptyIcon } = props
  const { emptyTitle = 'No items found', emptyDescription, renderAfterRow, getRowKey } = props
  if (isLoading) {
    return (
      <div className="dp-state" role="status">
        <span className="dp-spinner" aria-hidden />
        <span>Loading...</span>
      </div>
    )
  }
  if (isError) {
    return (
      <div className="dp-state" role="alert">
        <strong>Failed to load data</strong>
        <span>{errorText(error)}</span>
        {onRetry && (
          <button type="button" className="kit-button" onClick={onRetry}>
            Try Again
          </button>
        )}
      </div>
    )
  }
  if (rows.length === 0) {
    return (
      <div className="dp-state">
        {emptyIcon}
        <strong>{emptyTitle}</strong>
        {emptyDescription && <span>{emptyDescription}</span>}
      </div>
    )
  }
  if (columns.virtualize && !renderAfterRow) {
    return <VirtualTable columns={columns} rows={rows} rowHeight={columns.rowHeight} onRowClick={onRowClick} rowClassName={rowClassName} getRowKey={getRowKey} sort={{ sortField, sortDirection, onSort }} />
  }
  const onKey = (row: Row) => (event: KeyboardEvent) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault()
      onRowClick?.(row)
    }
  }
  return (
    <table className="dp-table">
      <thead>
        <tr>
          {columns.map((column) => (
            <th key={column.key} className={column.className} style={column.width ? { width: column.width } : undefined}>
              {headOf(column, { sortField, sortDirection, onSort })}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <Fragment key={rowKeyOf(row, index, getRowKey)}>
            <tr
              className={[onRowClick ? 'dp-clickable' : '', rowClassName?.(row) ?? ''].join(' ').trim() || undefined}
              tabIndex={onRowClick ? 0 : undefined}
              onClick={onRowClick ? () => { onRowClick(row) } : undefined}
              onKeyDown={onRowClick ? onKey(row) : undefined}
            >
              {columns.map((column) => (
                <td
                  key={column.key}
                  className={[column.className ?? '', column.mobileHide ? 'mobile-hide' : '', column.mobileSpan ? 'mobile-span' : ''].join(' ').trim() || undefined}
                  data-label={column.mobileLabel ?? (typeof column.header === 'string' ? column.header : undefined)}
                >
                  {cellOf(column, row, index)}
                </td>
              ))}
            </tr>
            {renderAfterRow?.(row, index)}
          </Fragment>
        ))}
      </tbody>
    </table>
  )
}
