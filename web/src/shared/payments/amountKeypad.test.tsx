import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { AmountKeypad } from './AmountKeypad.tsx'

describe('the amount keypad', () => {
  it('shows its backspace key once, as its icon, and takes the last digit off', () => {
    const onChange = vi.fn()
    render(<AmountKeypad amount="125" onChange={onChange} due={500} money={(amount) => `₦${amount.toFixed(2)}`} />)
    const backspace = screen.getByRole('button', { name: 'Backspace' })
    expect(backspace.textContent).toBe('')
    expect(backspace.querySelectorAll('svg')).toHaveLength(1)
    fireEvent.click(backspace)
    expect(onChange).toHaveBeenCalledWith('12')
  })
})
