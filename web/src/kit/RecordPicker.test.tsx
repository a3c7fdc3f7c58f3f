import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { RecordPicker } from './RecordPicker.tsx'

describe('record picker', () => {
  const records = [
    { id: 1, name: 'Beverages' },
    { id: 2, name: 'Bakery' },
  ]
  it('filters by the search, says when nothing matches and picks a record', () => {
    const pick = vi.fn()
    render(<RecordPicker label="Categories" records={records} keyOf={(r) => r.id} labelOf={(r) => r.name} onPick={pick} />)
    const search = screen.getByRole('searchbox')
    fireEvent.change(search, { target: { value: 'bak' } })
    expect(screen.getAllByRole('option')).toHaveLength(1)
    fireEvent.click(screen.getByRole('button', { name: 'Bakery' }))
    expect(pick).toHaveBeenCalledWith(records[1])
    fireEvent.change(search, { target: { value: 'zzz' } })
    expect(screen.getByText('No results')).toBeTruthy()
  })
})
