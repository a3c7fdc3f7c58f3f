import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { RecordPicker } from './RecordPicker.tsx'

describe('record picker', () => {
  const records = [
    { id: 1, name: 'Beverages' },
    { id: 2, name: 'Bakery' },
    { id: 3, name: 'Dairy' },
  ]
  const show = (selected: number | null = null) => {
    const pick = vi.fn()
    render(<RecordPicker label="Categories" records={records} keyOf={(r) => r.id} labelOf={(r) => r.name} selected={selected} onPick={pick} />)
    return pick
  }

  it('filters by the search, says when nothing matches and picks a record', () => {
    const pick = show()
    const search = screen.getByRole('searchbox')
    fireEvent.change(search, { target: { value: 'bak' } })
    expect(screen.getAllByRole('option')).toHaveLength(1)
    fireEvent.click(screen.getByRole('option', { name: 'Bakery' }))
    expect(pick).toHaveBeenCalledWith(records[1])
    fireEvent.change(search, { target: { value: 'zzz' } })
    expect(screen.getByText('No results')).toBeTruthy()
    expect(screen.queryByRole('listbox')).toBeNull()
  })

  it('holds nothing interactive inside an option, and is one tab stop: the selected option', () => {
    show(2)
    const options = screen.getAllByRole('option')
    expect(options.every((option) => option.querySelector('button, a, input, [tabindex]') === null)).toBe(true)
    expect(options.map((option) => option.tabIndex)).toEqual([-1, 0, -1])
    expect(screen.getByRole('option', { name: 'Bakery' }).getAttribute('aria-selected')).toBe('true')
  })

  it('moves with the arrow keys, Home and End, and picks with Enter or Space', () => {
    const pick = show()
    const [first, second, third] = screen.getAllByRole('option')
    first.focus()
    fireEvent.keyDown(first, { key: 'ArrowDown' })
    expect(document.activeElement).toBe(second)
    fireEvent.keyDown(second, { key: 'End' })
    expect(document.activeElement).toBe(third)
    fireEvent.keyDown(third, { key: 'ArrowDown' })
    expect(document.activeElement).toBe(third)
    fireEvent.keyDown(third, { key: 'Home' })
    expect(document.activeElement).toBe(first)
    fireEvent.keyDown(first, { key: 'Enter' })
    fireEvent.keyDown(first, { key: ' ' })
    expect(pick.mock.calls).toEqual([[records[0]], [records[0]]])
  })
})
