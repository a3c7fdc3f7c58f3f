import { render, screen } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { Modal } from './Modal.tsx'

describe('a dialog that moves on to its next step in place', () => {
  it('takes focus back to its top when the step changes, and keeps it there otherwise', () => {
    const step = (name: string, title: string) => (
      <Modal open onClose={() => undefined} title={title} step={name}>
        <button type="button">{name === 'checkout' ? 'Complete Sale' : 'Email Receipt'}</button>
      </Modal>
    )
    const { rerender } = render(step('checkout', 'Checkout'))
    screen.getByRole('button', { name: 'Complete Sale' }).focus()
    rerender(step('checkout', 'Checkout'))
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Complete Sale' }))
    rerender(step('completed', 'Sale Completed!'))
    const dialog = screen.getByRole('dialog', { name: 'Sale Completed!' })
    expect(document.activeElement).toBe(dialog)
  })
})
