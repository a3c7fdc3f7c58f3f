import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { useState } from 'react'
import { ErrorBoundary } from './ErrorBoundary.tsx'
import { showStartupFailure } from './startupFailure.ts'
import { startApplication } from './startApplication.tsx'
import { createQueryClient } from './queryClient.ts'

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  vi.restoreAllMocks()
  document.body.replaceChildren()
})

describe('start-up failure', () => {
  it('without a root element leaves the document unchanged', async () => {
    document.body.innerHTML = '<p>shell</p>'
    await startApplication(createQueryClient())
    expect(document.body.innerHTML).toBe('<p>shell</p>')
    expect(console.error).toHaveBeenCalledWith('💥 Failed to initialize app:', new Error('Root element not found'))
  })

  it('shows the error as text, never as markup', () => {
    const root = document.createElement('div')
    showStartupFailure(root, new Error('<img src=x onerror=alert(1)>'))
    expect(root.querySelector('img')).toBeNull()
    expect(root.textContent).toContain('Failed to load application: <img src=x onerror=alert(1)>')
    expect(root.textContent).toContain('Please check the browser console for more details.')
    expect(root.querySelector('summary')?.textContent).toBe('Debug Information')
    expect(root.querySelector('h1')?.textContent).toBe('Quillmar Business Solution')
  })
})

function Bomb({ armed }: { armed: boolean }) {
  if (armed) throw new Error('render failed')
  return <p>Recovered</p>
}

function Harness() {
  const [armed, setArmed] = useState(true)
  return (
    <>
      <button type="button" onClick={() => { setArmed(false) }}>Disarm</button>
      <ErrorBoundary>
        <Bomb armed={armed} />
      </ErrorBoundary>
    </>
  )
}

describe('ErrorBoundary', () => {
  it('shows the failure screen and renders again on Try Again', () => {
    render(<Harness />)
    expect(screen.getByRole('heading', { name: 'Something went wrong!' })).toBeDefined()
    expect(screen.getByText('An unexpected error occurred while running the application.')).toBeDefined()
    fireEvent.click(screen.getByText('Disarm'))
    fireEvent.click(screen.getByRole('button', { name: 'Try Again' }))
    expect(screen.getByText('Recovered')).toBeDefined()
  })
})
