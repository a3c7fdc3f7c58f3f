import type { ReactNode } from 'react'
import { Trash2 } from 'lucide-react'
import { IconButton } from '../../kit/Button.tsx'
import { Table } from '../../kit/Table.tsx'

// One line's cell: its name for assistive technology ("line 2", a product),
// and how a change of this line reaches the list.
export interface LineCell<L> {
  name: string
  set: (part: Partial<L>) => void
}

export interface LineColumn<L> {
  head: string
  numeric?: boolean
  cell: (line: L, row: LineCell<L>) => ReactNode
}

interface Props<L> {
  lines: readonly L[]
  columns: readonly LineColumn<L>[]
  // The screen's own cell rules, if any.
  className?: string
  keyOf: (line: L) => number
  nameOf: (line: L, index: number) => string
  locked: boolean
  removable: (line: L) => boolean
  onChange: (lines: L[]) => void
}

// The lines of an expense being written, one column each for what they hold,
// and a last one to remove a line.
export function ExpenseLineTable<L>({ lines, columns, className, keyOf, nameOf, locked, removable, onChange }: Props<L>) {
  const numeric = (column: LineColumn<L>) => (column.numeric === true ? 'num' : undefined)
  return (
    <Table className={className}>
      <thead>
        <tr>
          {columns.map((column) => <th key={column.head} className={numeric(column)}>{column.head}</th>)}
          <th>
            <span className="kit-visually-hidden">Remove</span>
          </th>
        </tr>
      </thead>
      <tbody>
        {lines.map((line, index) => {
          const key = keyOf(line)
          const row: LineCell<L> = {
            name: nameOf(line, index),
            set: (part) => { onChange(lines.map((other) => (keyOf(other) === key ? { ...other, ...part } : other))) },
          }
          return (
            <tr key={key}>
              {columns.map((column) => <td key={column.head} className={numeric(column)}>{column.cell(line, row)}</td>)}
              <td>
                <IconButton size="sm" label={`Remove ${row.name}`} icon={<Trash2 aria-hidden="true" size={16} />} disabled={locked || !removable(line)} onClick={() => { onChange(lines.filter((other) => keyOf(other) !== key)) }} />
              </td>
            </tr>
          )
        })}
      </tbody>
    </Table>
  )
}
