import { useCallback, useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent } from 'react'
import { cellOf, rowKeyOf, type DataColumn } from './dataColumn.ts'
import { DefaultRowHeight, RowGap, gridTemplate, rowOffset, virtualWindow, type VirtualWindow } from './virtualWindow.ts'

interface VirtualTableProps<Row> {
  columns: readonly DataColumn<Row>[]
  rows: readonly Row[]
  rowHeight?: number
  onRowClick?: (row: Row) => void
  rowClassName?: (row: Row) => string | undefined
  getRowKey?: (row: Row, index: number) => string | number
}

// A long table that renders only the rows near the window's view, each in a
// fixed-height slot, and follows the window's scrolling.
export function VirtualTable<Row>({ columns, rows, rowHeight = DefaultRowHeight, onRowClick, rowClassName, getRowKey }: VirtualTableProps<Row>) {
  const bodyRef = useRef<HTMLDivElement>(null)
  const [view, setView] = useState<VirtualWindow>({ first: 0, last: 0, totalHeight: rows.length * rowHeight })

  const measure = useCallback(() => {
    const body = bodyRef.current
    if (!body) return
    const next = virtualWindow({ rowCount: rows.length, rowHeight, bodyTop: body.getBoundingClientRect().top, windowHeight: window.innerHeight })
    setView((current) => (current.first === next.first && current.last === next.last && current.totalHeight === next.totalHeight ? current : next))
  }, [rows.length, rowHeight])

  useLayoutEffect(measure, [measure])

  useEffect(() => {
    let frame = 0
    const onScroll = () => {
      if (frame !== 0) return
      frame = requestAnimationFrame(() => {
        frame = 0
        measure()
      })
    }
    window.addEventListener('scroll', onScroll, { passive: true })
    window.addEventListener('resize', measure)
    const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(measure)
    if (bodyRef.current) observer?.observe(bodyRef.current)
    return () => {
      cancelAnimationFrame(frame)
      window.removeEventListener('scroll', onScroll)
      window.removeEventListener('resize', measure)
      observer?.disconnect()
    }
  }, [measure])

  const template = gridTemplate(columns.map((column) => column.width))
  const onKey = (row: Row) => (event: KeyboardEvent) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault()
      onRowClick?.(row)
    }
  }

  return (
    <div className="dp-vtable" role="table">
      <div className="dp-vtable-head" role="row" style={{ gridTemplateColumns: template }}>
        {columns.map((column) => (
          <div key={column.key} role="columnheader" className={column.className}>
            {column.header}
          </div>
        ))}
      </div>
      <div ref={bodyRef} className="dp-vtable-body" role="rowgroup" style={{ height: view.totalHeight }}>
        {rows.slice(view.first, view.last).map((row, offset) => {
          const index = view.first + offset
          return (
            <div
              key={rowKeyOf(row, index, getRowKey)}
              role="row"
              className={['dp-vtable-row', onRowClick ? 'dp-clickable' : '', rowClassName?.(row) ?? ''].join(' ').trim()}
              style={{ transform: `translateY(${String(rowOffset(index, rowHeight))}px)`, height: rowHeight - RowGap, gridTemplateColumns: template }}
              tabIndex={onRowClick ? 0 : undefined}
              onClick={onRowClick ? () => { onRowClick(row) } : undefined}
              onKeyDown={onRowClick ? onKey(row) : undefined}
            >
              {columns.map((column) => (
                <div key={column.key} role="cell" className={column.className} data-label={column.mobileLabel ?? (typeof column.header === 'string' ? column.header : undefined)}>
                  {cellOf(column, row, index)}
                </div>
              ))}
            </div>
          )
        })}
      </div>
    </div>
  )
}
