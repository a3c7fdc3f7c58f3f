import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { Checkbox } from './Checkbox.tsx'

describe('the kit checkbox', () => {
  it('is named by its words, and a click on them ticks it', () => {
    const seen: boolean[] = []
    render(<Checkbox label="Exempt from tax" checked={false} onChange={(event) => { seen.push(event.target.checked) }} />)
    fireEvent.click(screen.getByText('Exempt from tax'))
    expect(screen.getByRole('checkbox', { name: 'Exempt from tax' })).toBeTruthy()
    expect(seen).toEqual([true])
  })

  it('alone in a cell is named by its aria-label', () => {
    render(<Checkbox aria-label="Select Rice 5kg" checked onChange={() => undefined} />)
    expect(screen.getByRole('checkbox', { name: 'Select Rice 5kg', checked: true })).toBeTruthy()
  })

  it('shows a mixed state while indeterminate, and drops it when no longer', () => {
    const { rerender } = render(<Checkbox aria-label="Select all shown" checked={false} indeterminate onChange={() => undefined} />)
    const box = screen.getByRole<HTMLInputElement>('checkbox', { name: 'Select all shown' })
    expect(box.indeterminate).toBe(true)
    rerender(<Checkbox aria-label="Select all shown" checked={false} onChange={() => undefined} />)
    expect(box.indeterminate).toBe(false)
  })

  it('when disabled cannot be ticked', () => {
    const seen: boolean[] = []
    render(<Checkbox label="Can add numbers" disabled checked={false} onChange={(event) => { seen.push(event.target.checked) }} />)
    fireEvent.click(screen.getByText('Can add numbers'))
    expect(screen.getByRole<HTMLInputElement>('checkbox', { name: 'Can add numbers' }).disabled).toBe(true)
    expect(seen).toEqual([])
  })
})
