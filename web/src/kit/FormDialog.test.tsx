import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { FormDialog } from './FormDialog.tsx'

describe('form dialog frame', () => {
  it('submits once per click, shows the failure and keeps the fields', () => {
    const submit = vi.fn()
    const { rerender } = render(
      <FormDialog open onClose={() => undefined} title="New Product" onSubmit={submit}>
        <input aria-label="Code" defaultValue="A1" />
      </FormDialog>,
    )
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    expect(submit).toHaveBeenCalledTimes(1)
    rerender(
      <FormDialog open onClose={() => undefined} title="New Product" onSubmit={submit} busy>
        <input aria-label="Code" defaultValue="A1" />
      </FormDialog>,
    )
    fireEvent.submit(screen.getByLabelText('Code').closest('form') as HTMLFormElement)
    expect(submit).toHaveBeenCalledTimes(1)
    rerender(
      <FormDialog open onClose={() => undefined} title="New Product" onSubmit={submit} error="Code already exists">
        <input aria-label="Code" defaultValue="A1" />
      </FormDialog>,
    )
    expect(screen.getByText('Code already exists')).toBeTruthy()
    expect(screen.getByLabelText<HTMLInputElement>('Code').value).toBe('A1')
  })

  it('does not submit the form of the screen that opened it', () => {
    const dialogSubmit = vi.fn()
    const screenSubmit = vi.fn()
    render(
      <form onSubmit={screenSubmit}>
        <FormDialog open onClose={() => undefined} title="Add Category" onSubmit={dialogSubmit}>
          <input aria-label="Category Name" defaultValue="Snacks" />
        </FormDialog>
      </form>,
    )
    fireEvent.click(screen.getByRole('button', { name: 'Save' }))
    expect(dialogSubmit).toHaveBeenCalledTimes(1)
    expect(screenSubmit).not.toHaveBeenCalled()
  })
})
