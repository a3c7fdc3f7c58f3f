import { fireEvent, render, screen } from '@testing-library/react'
import { describe, expect, it, vi } from 'vitest'
import { lazyArea } from '../platform/routing/lazyArea.ts'
import { AreaBoundary } from './AreaBoundary.tsx'

function Ready({ name }: { name: string }) {
  return <p>{name} is here</p>
}

describe('a screen loaded with its area', () => {
  it('shows the loading state, then the screen; the area is fetched once for all its screens', async () => {
    const load = vi.fn(() => Promise.resolve({ Ready }))
    const area = lazyArea(load)
    const First = area((loaded) => loaded.Ready)
    const Second = area((loaded) => loaded.Ready)
    render(
      <AreaBoundary>
        <First name="first" />
        <Second name="second" />
      </AreaBoundary>,
    )
    expect(screen.getByText('Loading...')).toBeTruthy()
    expect(await screen.findByText('first is here')).toBeTruthy()
    expect(screen.getByText('second is here')).toBeTruthy()
    expect(load).toHaveBeenCalledTimes(1)
  })

  it('that does not arrive shows our text, never the engine’s; "Try again" fetches anew', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    let reachable = false
    const load = vi.fn(() => (reachable ? Promise.resolve({ Ready }) : Promise.reject(new TypeError('Failed to fetch dynamically imported module: /assets/x.js'))))
    const Screen = lazyArea(load)((loaded) => loaded.Ready)
    render(
      <AreaBoundary>
        <Screen name="the till" />
      </AreaBoundary>,
    )
    expect(await screen.findByText('This page could not be loaded. Check the connection, then try again.')).toBeTruthy()
    expect(screen.queryByText(/dynamically imported/)).toBeNull()
    reachable = true
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }))
    expect(await screen.findByText('the till is here')).toBeTruthy()
  })

  it('leaves any other failure to the application', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    function Broken(): never {
      throw new Error('render failed')
    }
    expect(() => render(<AreaBoundary><Broken /></AreaBoundary>)).toThrow('render failed')
  })
})
