import { act, fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { PageDialogs } from './PageDialogs.tsx'
import { askConfirm, tellUser } from './pageDialogs.ts'

describe('the page’s questions in the kit’s dialog', () => {
  it('asks one question at a time and answers with the button pressed', async () => {
    render(<PageDialogs />)
    let first: Promise<boolean> = Promise.resolve(false)
    let second: Promise<boolean> = Promise.resolve(true)
    act(() => {
      first = askConfirm('Close Quillmar?', '2 sales remain only on this device.', 'Close anyway')
      second = askConfirm('Restart set-up?', 'Restart the set-up?', 'Restart set-up')
    })
    expect(screen.getByRole('alertdialog', { name: 'Close Quillmar?' }).textContent).toContain('2 sales remain only on this device.')
    fireEvent.click(screen.getByRole('button', { name: 'Close anyway' }))
    expect(await first).toBe(true)
    fireEvent.click(await screen.findByRole('button', { name: 'Cancel' }))
    expect(await second).toBe(false)
    expect(screen.queryByRole('alertdialog')).toBeNull()
  })

  it('tells a message with one button', async () => {
    render(<PageDialogs />)
    let told: Promise<void> = Promise.resolve()
    act(() => {
      told = tellUser('Stock Receiving', 'This feature is under development.')
    })
    expect(screen.getByRole('dialog', { name: 'Stock Receiving' }).textContent).toContain('This feature is under development.')
    fireEvent.click(screen.getByRole('button', { name: 'OK' }))
    await told
    expect(screen.queryByRole('dialog')).toBeNull()
  })
})
