import { describe, expect, it } from 'vitest'
import { act, render, renderHook, screen } from '@testing-library/react'
import { ToastContainer } from './Toast.tsx'
import { dismissToast, showToast, useToasts } from './toastStore.ts'

describe('toasts', () => {
  it('show a notice as isolated text, not markup', () => {
    const message = '<b>Price</b> \u202Echanged'
    render(<ToastContainer toasts={[{ id: 't1', message, type: 'info' }]} onDismiss={() => undefined} />)
    const shown = screen.getByText(message)
    expect(shown.tagName).toBe('BDI')
    expect(shown.querySelector('b')).toBeNull()
  })

  it('keep the newest five when notices come faster than they go', () => {
    const { result } = renderHook(() => useToasts())
    act(() => {
      for (let n = 1; n <= 7; n += 1) showToast(`Item ${String(n)} added to cart`, 'success')
    })
    expect(result.current.map((toast) => toast.message)).toEqual(['Item 3 added to cart', 'Item 4 added to cart', 'Item 5 added to cart', 'Item 6 added to cart', 'Item 7 added to cart'])
    act(() => {
      for (const toast of result.current) dismissToast(toast.id)
    })
  })
})
