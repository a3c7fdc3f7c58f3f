import { useEffect, useRef, useState } from 'react'
import { useSlotFocus } from '../useSlotFocus.ts'
import { rowKeyOf, type DataColumn } from './dataColumn.ts'
import { headOf, type SortState } from './sortHead.tsx'
import { DefaultRowHeight, gridTemplate, slotCount, virtualWindow } from './virtualWindow.ts'
import { VirtualRow } from './VirtualRow.tsx'

interface VirtualTableProps<Row> {
  columns: readonly DataColumn<Row>[]
  rows: readonly Row[]
  rowHeight?: number
  onRowClick?: (row: Row) => void
  rowClassName?: (row: Row) => string | undefined
  getRowKey?: (row: Row, index: number) => string | number
  sort?: SortState
}

// Where the body sits: its top edge in the document, the window's scroll and height.
interface Place {
  pageTop: number
  scrollY: number
  windowHeight: number
}

// The rows a place shows the top and bottom of, whatever the row count.
const band = ({ pageTop, scrollY, windowHeight }: Place, rowHeight: number): string =>
  `${String(Math.floor(Math.max(0, scrollY - pageTop) / rowHeight))}:${String(Math.ceil((scrollY + windowHeight - pageTop) / rowHeight))}`

// A table that renders only the rows near the window's view, each in a
// fixed-height slot, and follows the window's scrolling. The rows shown come
// from the last place measured, so a change of rows never lays the page out
// to draw them: the body's place is read after layout (a resize observer, the
// first paint), and scrolling only moves it by the window's scroll.
export function VirtualTable<Row>({ columns, rows, rowHeight = DefaultRowHeight, onRowClick, rowClassName, getRowKey, sort = {} }: VirtualTableProps<Row>) {
  const bodyRef = useRef<HTMLDivElement>(null)
  const onFocus = useSlotFocus(bodyRef)
  const [place, setPlace] = useState<Place>(() => ({ pageTop: 0, scrollY: 0, windowHeight: window.innerHeight }))

  useEffect(() => {
    const move = (change: Partial<Place>) => {
      setPlace((current) => {
        const next = { ...current, ...change }
        // A scroll within the same rows draws nothing.
        return band(current, rowHeight) === band(next, rowHeight) ? current : next
      })
    }
    const measure = () => {
      const body = bodyRef.current
      if (body) move({ pageTop: body.getBoundingClientRect().top + window.scrollY, scrollY: window.scrollY, windowHeight: window.innerHeight })
    }
    let frame = 0
    const onScroll = () => {
      if (frame !== 0) return
      frame = requestAnimationFrame(() => {
        frame = 0
        move({ scrollY: window.scrollY })
      })
    }
    const onResize = () => { move({ windowHeight: window.innerHeight }) }
    // Called after layout, so reading the body's place costs no layout of its own.
    const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(measure)
    if (bodyRef.current) observer?.observe(bodyRef.current)
    observer?.observe(document.body)
    if (!observer) measure()
    window.addEventListener('scroll', onScroll, { passive: true })
    window.addEventListener('resize', onResize)
    return () => {
      cancelAnimationFrame(frame)
      window.removeEventListener('scroll', onScroll)
      window.removeEventListener('resize', onResize)
      observer?.disconnect()
    }
  }, [rowHeight])

  const view = virtualWindow({ rowCount: rows.length, rowHeight, bodyTop: place.pageTop - place.scrollY, windowHeight: place.windowHeight })
  // Rows are drawn in slots reused by place: a search that replaces the rows
  // rewrites the slots' texts instead of making every row anew, and a scroll
  // by a row moves one slot. A cell holding state of its row (a menu) keys
  // its content by the row.
  const slots = Math.max(slotCount(place.windowHeight, rowHeight), view.last - view.first)
  const template = gridTemplate(columns.map((column) => column.width))
  return (
    <div className="dp-vtable" role="table">
      <div className="dp-vtable-head" role="row" style={{ gridTemplateColumns: template }}>
        {columns.map((column) => (
          <div key={column.key} role="columnheader" className={column.className}>
            {headOf(column, sort)}
          </div>
        ))}
      </div>
      <div ref={bodyRef} className="dp-vtable-body" role="rowgroup" style={{ height: view.totalHeight }} onFocus={onFocus}>
        {rows.slice(view.first, view.last).map((row, offset) => {
          const index = view.first + offset
          return (
            <VirtualRow
              key={index % slots}
              row={row}
              index={index}
              rowKey={rowKeyOf(row, index, getRowKey)}
              columns={columns}
              template={template}
              rowHeight={rowHeight}
              className={['dp-vtable-row', onRowClick ? 'dp-clickable' : '', rowClassName?.(row) ?? ''].join(' ').trim()}
              onRowClick={onRowClick}
            />
          )
        })}
      </div>
    </div>
  )
}
