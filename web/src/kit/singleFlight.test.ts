import { describe, expect, it, vi } from 'vitest'
import { createSingleFlight } from './singleFlight.ts'

describe('single flight', () => {
  it('ignores a second start while the first runs', async () => {
    const flight = createSingleFlight()
    let finish: (value: number) => void = () => undefined
    const run = vi.fn(() => new Promise<number>((resolve) => { finish = resolve }))
    const first = flight.start({ run, success: (n) => `Saved ${String(n)}`, failure: 'Save failed' })
    const second = await flight.start({ run, success: () => 'again', failure: 'Save failed' })
    expect(second).toEqual({ kind: 'ignored' })
    finish(3)
    expect(await first).toEqual({ kind: 'done', result: 3, message: 'Saved 3' })
    expect(run).toHaveBeenCalledTimes(1)
    expect(flight.running).toBe(false)
  })

  it('reports a success whose reload fails as done with a refresh warning, never as failed', async () => {
    const flight = createSingleFlight()
    const outcome = await flight.start({ run: () => Promise.resolve(2), reload: () => Promise.reject(new Error('offline')), success: () => 'Settings updated on 2 products.', failure: 'Settings update failed — please try again.' })
    expect(outcome.kind).toBe('done-stale')
    expect(outcome).toMatchObject({ message: 'Settings updated on 2 products.' })
    expect(JSON.stringify(outcome)).not.toMatch(/failed/i)
  })

  it.each([
    ['the service message', new Error('Product is locked'), 'Product is locked'],
    ['the fixed text without one', new Error(''), 'Merge failed — please try again.'],
  ])('shows %s of a failed action and can start again', async (_, error, message) => {
    const flight = createSingleFlight()
    const outcome = await flight.start({ run: () => Promise.reject(error), success: () => 'ok', failure: 'Merge failed — please try again.' })
    expect(outcome).toMatchObject({ kind: 'failed', message })
    expect((await flight.start({ run: () => Promise.resolve(1), success: () => 'ok', failure: '' })).kind).toBe('done')
  })
})
