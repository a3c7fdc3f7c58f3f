import { afterEach, describe, expect, it } from 'vitest'
import { cleanup, render, screen } from '@testing-library/react'
import App from './App.tsx'

afterEach(cleanup)

describe('App', () => {
  it('shows the product name while the page starts', () => {
    render(<App />)
    expect(screen.getByRole('heading', { name: 'Quillmar Business Solution' })).toBeDefined()
  })
})
