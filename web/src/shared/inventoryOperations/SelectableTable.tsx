import type { ReactNode } from 'react'
import { Table } from '../../kit/Table.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import type { OperationRow } from './operationReplies.ts'
import { plainCell, rowIdentity, rowLabel } from './rowRules.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

export interface OperationColumn<Row extends OperationRow> {
  key: string
  header: string
  // The cell; the row's member of the column's key, else "—", when not given.
  cell?: (row: Row) => ReactNode
  className?: string
}

interface SelectableTableProps<Row extends OperationRow> {
  label: string
  rows: readonly Row[]
  columns: readonly OperationColumn<Row>[]
  // Given, the table opens with a tick box per row.
  selection?: { selected: ReadonlySet<string>; onToggle: (identity: string, on: boolean) => void }
  actions?: (row: Row) => ReactNode
  emptyText?: string
}

export function SelectableTable<Row extends OperationRow>({ label, rows, columns, selection, actions, emptyText = 'No items found.' }: SelectableTableProps<Row>) {
  if (rows.length === 0) return <p className="muted inventory-empty">{emptyText}</p>
  return (
    <Table label={label}>
      <thead>
        <tr>
          {selection && <th scope="col"><span className="kit-visually-hidden">Selected</span></th>}
          {columns.map((column) => (
            <th key={column.key} scope="col" className={column.className}>
              {column.header}
            </th>
          ))}
          {actions && <th scope="col">Actions</th>}
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => {
          const identity = rowIdentity(row)
          return (
            <tr key={identity === '' ? `row-${String(index)}` : identity}>
              {selection && (
                <td>
                  <Checkbox
                    aria-label={`Select ${isolatedText(rowLabel(row))}`}
                    checked={selection.selected.has(identity)}
                    onChange={(event) => { selection.onToggle(identity, event.target.checked) }}
                  />
                </td>
              )}
              {columns.map((column) => (
                <td key={column.key} className={column.className}>
                  {column.cell ? column.cell(row) : plainCell(row[column.key])}
                </td>
              ))}
              {actions && <td className="inventory-actions">{actions(row)}</td>}
            </tr>
          )
        })}
      </tbody>
    </Table>
  )
}
