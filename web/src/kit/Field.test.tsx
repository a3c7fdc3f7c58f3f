import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { Input, TextField } from './Field.tsx'

const emptyMark = (label: string): string | null => screen.getByLabelText(label).getAttribute('data-empty')

describe('an empty date field', () => {
  it.each([
    { type: 'date', value: '', empty: true },
    { type: 'date', value: '2026-03-14', empty: false },
    { type: 'datetime-local', value: '', empty: true },
    { type: 'datetime-local', value: '2026-03-14T09:30', empty: false },
    { type: 'time', value: '', empty: true },
    { type: 'text', value: '', empty: false },
    { type: 'number', value: '', empty: false },
  ])('a $type field holding "$value" is marked empty: $empty', ({ type, value, empty }) => {
    render(<Input aria-label="Field" type={type} value={value} onChange={() => undefined} />)
    expect(emptyMark('Field')).toBe(empty ? 'true' : null)
  })

  it('follows what is typed into an uncontrolled field and hands every change on', () => {
    const seen: string[] = []
    render(<Input aria-label="Supply Date" type="date" onChange={(event) => { seen.push(event.target.value) }} />)
    expect(emptyMark('Supply Date')).toBe('true')
    fireEvent.change(screen.getByLabelText('Supply Date'), { target: { value: '2026-03-14' } })
    expect(emptyMark('Supply Date')).toBeNull()
    fireEvent.change(screen.getByLabelText('Supply Date'), { target: { value: '' } })
    expect(emptyMark('Supply Date')).toBe('true')
    expect(seen).toEqual(['2026-03-14', ''])
  })

  it('starts filled from a default value', () => {
    render(<Input aria-label="Expiry" type="date" defaultValue="2026-12-31" />)
    expect(emptyMark('Expiry')).toBeNull()
    expect(screen.getByLabelText<HTMLInputElement>('Expiry').value).toBe('2026-12-31')
  })

  it('is marked in a labelled field, and no longer once a date is chosen', () => {
    const { rerender } = render(<TextField label="Date of Birth" type="date" value="" onChange={() => undefined} />)
    expect(emptyMark('Date of Birth')).toBe('true')
    rerender(<TextField label="Date of Birth" type="date" value="1990-05-01" onChange={() => undefined} />)
    expect(emptyMark('Date of Birth')).toBeNull()
  })
})
