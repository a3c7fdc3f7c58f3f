import type { ReactNode } from 'react'
import type { DataColumn } from '../../../kit/dataPage/index.ts'
import { searchRows, sortRows } from '../listRows.ts'
import type { RowView } from './accountingTab.ts'

export const two = (value: number): string => value.toFixed(2)

// A column whose cell shows a name for the row's id sorts by that name.
export type TabColumn<Row> = DataColumn<Row> & { sortText?: (row: Row) => string }

export const sortable = <Row,>(columns: TabColumn<Row>[]): TabColumn<Row>[] => columns.map((column) => ({ ...column, sortable: true }))

export const actionsColumn = <Row,>(render: (row: Row) => ReactNode): DataColumn<Row> => ({
  key: 'actions',
  header: <span className="kit-visually-hidden">Actions</span>,
  className: 'cell-action',
  render,
})

// The rows the search keeps, in the chosen column's order.
export const shownRows = <Row,>(rows: readonly Row[], view: RowView, columns: readonly TabColumn<Row>[]): Row[] =>
  sortRows(searchRows(rows, view.search), view.sortField, view.ascending, columns.find((column) => column.key === view.sortField)?.sortText)

export const tableSorting = (view: RowView) => ({
  sortField: view.sortField ?? undefined,
  sortDirection: view.ascending ? ('asc' as const) : ('desc' as const),
  onSort: view.onSort,
})
