import { describe, expect, it } from 'vitest'
import { render, screen } from '@testing-library/react'
import { ToastContainer } from './Toast.tsx'

describe('toasts', () => {
  it('show a notice as isolated text, not markup', () => {
    const message = '<b>Price</b> \u202Echanged'
    render(<ToastContainer toasts={[{ id: 't1', message, type: 'info' }]} onDismiss={() => undefined} />)
    const shown = screen.getByText(message)
    expect(shown.tagName).toBe('BDI')
    expect(shown.querySelector('b')).toBeNull()
  })
})
