import type { UseQueryResult } from '@tanstack/react-query'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { describeError } from '../../platform/api/describeError.ts'

interface ConductTableProps<Row extends { id: number }> {
  query: UseQueryResult<Row[]>
  columns: DataColumn<Row>[]
  search: string
  matches: (row: Row, search: string) => boolean
  // "staff logs", "infractions": the empty list's words.
  noun: string
}

// A conduct list filtered by the page's search, with its loading, failure and empty states.
export function ConductTable<Row extends { id: number }>({ query, columns, search, matches, noun }: ConductTableProps<Row>) {
  const rows = (query.data ?? []).filter((row) => matches(row, search))
  return (
    <DataPage.Table
      columns={columns}
      rows={rows}
      getRowKey={(row) => row.id}
      isLoading={query.isPending}
      isError={query.isError}
      error={describeError(query.error)}
      onRetry={() => void query.refetch()}
      emptyTitle={search.trim() === '' ? `No ${noun}` : `No ${noun} match the search`}
    />
  )
}
