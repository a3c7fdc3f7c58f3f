import type { ReactNode } from 'react'
import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { DataPage } from './DataPage.ts'
import { virtualized } from './dataColumn.ts'
import { gridTemplate, slotCount, virtualWindow } from './virtualWindow.ts'

describe('the virtual window', () => {
  it.each([
    { name: 'body below the top of the window', bodyTop: 200, windowHeight: 820, first: 0, last: 9 },
    { name: 'scrolled to row 1000', bodyTop: -102_000, windowHeight: 820, first: 998, last: 1011 },
    { name: 'scrolled to the end', bodyTop: -(1_020_000 - 820), windowHeight: 820, first: 9989, last: 10_000 },
    { name: 'body below the window', bodyTop: 1000, windowHeight: 820, first: 0, last: 2 },
  ])('$name renders rows $first to $last', ({ bodyTop, windowHeight, first, last }) => {
    const view = virtualWindow({ rowCount: 10_000, rowHeight: 102, bodyTop, windowHeight })
    expect(view).toEqual({ first, last, totalHeight: 1_020_000 })
  })

  it('gives every row of a window a slot of its own, wherever it is scrolled', () => {
    for (const windowHeight of [500, 820, 1333]) {
      for (let bodyTop = 300; bodyTop > -20_000; bodyTop -= 37) {
        const view = virtualWindow({ rowCount: 10_000, rowHeight: 102, bodyTop, windowHeight })
        expect(view.last - view.first).toBeLessThanOrEqual(slotCount(windowHeight, 102))
      }
    }
  })

  it('renders nothing of an empty list', () => {
    expect(virtualWindow({ rowCount: 0, rowHeight: 102, bodyTop: 0, windowHeight: 820 })).toEqual({ first: 0, last: 0, totalHeight: 0 })
  })

  it('turns percentage widths into fractions and shares the rest equally', () => {
    expect(gridTemplate(['30%', '120px', undefined])).toBe('30fr 120px 1fr')
  })
})

describe('the data page table', () => {
  const rows = Array.from({ length: 10_000 }, (_, index) => ({ id: index, name: `Item ${String(index)}` }))

  it('renders about the visible rows plus 4 of a 10,000-row virtualised table', () => {
    const columns = virtualized<(typeof rows)[number]>([{ key: 'name', header: 'Name' }])
    render(<DataPage.Table columns={columns} rows={rows} />)
    const visible = Math.ceil(window.innerHeight / 102)
    const rendered = screen.getAllByRole('row').length - 1
    expect(rendered).toBeGreaterThan(0)
    expect(rendered).toBeLessThanOrEqual(visible + 4)
  })

  it('moves focus with a focused row to the place that shows it, lets go of it when the row is gone, and keeps it while the row stays', () => {
    const columns = virtualized<(typeof rows)[number]>([{ key: 'name', header: 'Name' }])
    const opened = vi.fn()
    const { rerender } = render(<DataPage.Table columns={columns} rows={rows} onRowClick={opened} />)
    const first = screen.getByRole('row', { name: 'Item 0' })
    first.focus()
    rerender(<DataPage.Table columns={columns} rows={[...rows]} onRowClick={opened} />)
    expect(document.activeElement).toBe(first)
    // A row drawn one place lower takes the focus with it.
    rerender(<DataPage.Table columns={columns} rows={[rows[1], rows[0], ...rows.slice(2)]} onRowClick={opened} />)
    expect(document.activeElement).toBe(screen.getByRole('row', { name: 'Item 0' }))
    expect(document.activeElement).not.toBe(first)
    rerender(<DataPage.Table columns={columns} rows={rows.slice(1)} onRowClick={opened} />)
    expect(document.activeElement).toBe(document.body)
    fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Enter' })
    expect(opened).not.toHaveBeenCalled()
  })

  it('draws a row kept in its place once, and every row again when a cell changes', () => {
    const drawn: string[] = []
    const cell = (row: (typeof rows)[number]) => { drawn.push(row.name); return row.name }
    const table = (header: ReactNode, shown: typeof rows, draw = cell) => <DataPage.Table columns={virtualized<(typeof rows)[number]>([{ key: 'name', header, render: draw }])} rows={shown} />
    const { rerender } = render(table(<span>Name</span>, rows))
    const first = screen.getAllByRole('row').length - 1
    drawn.length = 0
    // A search that keeps the first two rows and changes the heading's box.
    rerender(table(<span>Name (2)</span>, [rows[0], rows[1], ...rows.slice(3)]))
    expect(drawn).not.toContain('Item 0')
    expect(drawn).not.toContain('Item 1')
    expect(drawn).toContain('Item 3')
    drawn.length = 0
    rerender(table(<span>Name (2)</span>, [rows[0], rows[1], ...rows.slice(3)], (row) => { drawn.push(row.name); return row.name }))
    expect(drawn).toHaveLength(first)
  })

  it('shows loading, failure with retry and the empty texts', () => {
    const retry = vi.fn()
    const columns = [{ key: 'name', header: 'Name' }]
    const { rerender } = render(<DataPage.Table columns={columns} rows={[]} isLoading />)
    screen.getByText('Loading...')
    rerender(<DataPage.Table columns={columns} rows={[]} isError error={new Error('')} onRetry={retry} />)
    screen.getByText('Failed to load data')
    screen.getByText('An unexpected error occurred')
    fireEvent.click(screen.getByRole('button', { name: 'Try Again' }))
    expect(retry).toHaveBeenCalled()
    rerender(<DataPage.Table columns={columns} rows={[]} />)
    screen.getByText('No items found')
  })

  it.each([
    ['a plain table', false],
    ['a virtualised table', true],
  ])('marks sortable heads and hands the sort key over in %s', (_case, virtual) => {
    const onSort = vi.fn()
    const plain = [{ key: 'name', header: 'Name', sortable: true, sortKey: 'byName' }, { key: 'id', header: 'Id', sortable: true }]
    const columns = virtual ? virtualized<(typeof rows)[number]>(plain) : plain
    render(<DataPage.Table columns={columns} rows={rows.slice(0, 2)} sortField="byName" sortDirection="desc" onSort={onSort} />)
    fireEvent.click(screen.getByRole('button', { name: 'Name ▼' }))
    screen.getByRole('button', { name: 'Id ↕' })
    expect(onSort).toHaveBeenCalledWith('byName')
  })
})

describe('filter chips', () => {
  it('shows no "Clear all" for one chip, and a pinned chip as a drill-down', () => {
    const onRemove = vi.fn()
    const { rerender } = render(<DataPage.FilterChips chips={[{ field: 'store', label: 'Store', value: '2', display: 'Main' }]} onRemove={onRemove} onClearAll={vi.fn()} />)
    expect(screen.getByText('Main', { selector: 'bdi' }).closest('.dp-chip')?.textContent).toContain('Store: Main')
    expect(screen.queryByText('Clear all')).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Remove Store filter' }))
    expect(onRemove).toHaveBeenCalledWith('store')
    rerender(
      <DataPage.FilterChips
        chips={[{ field: 'store', label: 'Store', value: 'Main' }, { field: 'group', label: 'Outlet', value: 'Harbour', pinned: true }]}
        onRemove={onRemove}
        onClearAll={vi.fn()}
      />,
    )
    screen.getByText('Clear all')
    screen.getByTitle('Drill-down filter')
  })
})
