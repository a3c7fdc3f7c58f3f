import type { UseQueryResult } from '@tanstack/react-query'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { matches } from '../attendanceRules.ts'

export function AttendanceTable<Row extends { staffId: number }>({ load, search, columns, searchText, emptyTitle }: {
  load: UseQueryResult<Row[]>
  search: string
  columns: DataColumn<Row>[]
  searchText: (row: Row) => string
  emptyTitle: string
}) {
  const rows = (load.data ?? []).filter((row) => matches(searchText(row), search))
  return (
    <DataPage.Table
      columns={columns}
      rows={rows}
      getRowKey={(row, index) => `${String(row.staffId)}-${String(index)}`}
      isLoading={load.isPending}
      isError={load.isError}
      error={load.error}
      onRetry={() => void load.refetch()}
      emptyTitle={emptyTitle}
      emptyDescription="Import a device file or change the filters."
    />
  )
}
