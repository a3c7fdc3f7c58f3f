import { fireEvent, render, screen } from '@testing-library/react'
import { useRef, useState } from 'react'
import { describe, expect, it } from 'vitest'
import { Modal } from './Modal.tsx'
import { useTypeToSearch } from './useTypeToSearch.ts'

function SearchPage({ dialog = false }: { dialog?: boolean }) {
  const [value, setValue] = useState('')
  const input = useRef<HTMLInputElement>(null)
  useTypeToSearch(input, { value, onChange: setValue })
  return (
    <div>
      <input aria-label="search" ref={input} value={value} onChange={(event) => { setValue(event.target.value) }} />
      <input aria-label="other" />
      <button type="button">row</button>
      <Modal open={dialog} onClose={() => undefined} title="Edit">
        <p>inside</p>
      </Modal>
    </div>
  )
}

describe('type-to-search', () => {
  it('sends printable keys typed outside inputs to the search box and Escape clears it', () => {
    render(<SearchPage />)
    const row = screen.getByRole('button', { name: 'row' })
    fireEvent.keyDown(row, { key: 'm' })
    fireEvent.keyDown(document.body, { key: 'i' })
    const search = screen.getByLabelText<HTMLInputElement>('search')
    expect(search.value).toBe('mi')
    expect(document.activeElement).toBe(search)
    fireEvent.keyDown(document.body, { key: 'Escape' })
    expect(search.value).toBe('')
  })

  it.each([
    ['Ctrl', { key: 'a', ctrlKey: true }],
    ['Alt', { key: 'a', altKey: true }],
    ['Meta', { key: 'a', metaKey: true }],
    ['a named key', { key: 'ArrowDown' }],
  ])('leaves a key with %s alone', (_, key) => {
    render(<SearchPage />)
    fireEvent.keyDown(document.body, key)
    expect(screen.getByLabelText<HTMLInputElement>('search').value).toBe('')
  })

  it('leaves keys typed into another input to it', () => {
    render(<SearchPage />)
    fireEvent.keyDown(screen.getByLabelText('other'), { key: 'x' })
    expect(screen.getByLabelText<HTMLInputElement>('search').value).toBe('')
  })

  it('is off while a dialog is open', () => {
    render(<SearchPage dialog />)
    fireEvent.keyDown(document.body, { key: 'q' })
    expect(screen.getByLabelText<HTMLInputElement>('search', { selector: 'input' }).value).toBe('')
  })
})
