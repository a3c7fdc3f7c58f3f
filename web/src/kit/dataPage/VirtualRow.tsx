import { memo, type KeyboardEvent } from 'react'
import { slotKey } from '../useSlotFocus.ts'
import { cellOf, type DataColumn } from './dataColumn.ts'
import { RowGap, rowOffset } from './virtualWindow.ts'

interface VirtualRowProps<Row> {
  row: Row
  index: number
  rowKey: string | number
  columns: readonly DataColumn<Row>[]
  template: string
  rowHeight: number
  className: string
  onRowClick?: (row: Row) => void
}

const labelOf = <Row,>(column: DataColumn<Row>): string | undefined => column.mobileLabel ?? (typeof column.header === 'string' ? column.header : undefined)

// The parts of the columns a row's cells are drawn from; a heading's change
// (a select-all box) is not one.
const sameCells = <Row,>(a: readonly DataColumn<Row>[], b: readonly DataColumn<Row>[]): boolean =>
  a === b || (a.length === b.length && a.every((column, at) => column.key === b[at].key && column.render === b[at].render && column.className === b[at].className && labelOf(column) === labelOf(b[at])))

const sameRow = <Row,>(before: VirtualRowProps<Row>, after: VirtualRowProps<Row>): boolean =>
  before.row === after.row &&
  before.index === after.index &&
  before.rowKey === after.rowKey &&
  before.template === after.template &&
  before.rowHeight === after.rowHeight &&
  before.className === after.className &&
  before.onRowClick === after.onRowClick &&
  sameCells(before.columns, after.columns)

function VirtualRowOf<Row>({ row, index, rowKey, columns, template, rowHeight, className, onRowClick }: VirtualRowProps<Row>) {
  const onKey = (event: KeyboardEvent) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault()
      onRowClick?.(row)
    }
  }
  return (
    <div
      {...slotKey(rowKey)}
      role="row"
      className={className}
      style={{ transform: `translateY(${String(rowOffset(index, rowHeight))}px)`, height: rowHeight - RowGap, gridTemplateColumns: template }}
      tabIndex={onRowClick ? 0 : undefined}
      onClick={onRowClick ? () => { onRowClick(row) } : undefined}
      onKeyDown={onRowClick ? onKey : undefined}
    >
      {columns.map((column) => (
        <div key={column.key} role="cell" className={column.className} data-label={labelOf(column)}>
          {cellOf(column, row, index)}
        </div>
      ))}
    </div>
  )
}

// A row of the virtual table, drawn again only when its row, its place or its
// cells' columns changed: a keystroke that keeps a row in its slot leaves it.
export const VirtualRow = memo(VirtualRowOf, sameRow) as typeof VirtualRowOf
