import { afterEach, describe, expect, it, vi } from 'vitest'

// An opening that hangs, or that another tab blocks.
const opening = { blocked: false }
vi.mock('idb', () => ({
  openDB: (_name: string, _version: number, callbacks: { blocked?: () => void }) => {
    if (opening.blocked) callbacks.blocked?.()
    return new Promise(() => undefined)
  },
}))

const { openDatabase, closeDatabase } = await import('./databaseConnection.ts')

afterEach(() => {
  closeDatabase()
  opening.blocked = false
  vi.useRealTimers()
})

describe('opening the browser database', () => {
  it('fails after 15 s without an answer', async () => {
    vi.useFakeTimers()
    const opened = openDatabase()
    const outcome = expect(opened).rejects.toThrow('IndexedDB initialization timed out. Close other Quillmar tabs and try again.')
    await vi.advanceTimersByTimeAsync(14_999)
    let settled = false
    opened.catch(() => undefined).finally(() => { settled = true })
    await Promise.resolve()
    expect(settled).toBe(false)
    await vi.advanceTimersByTimeAsync(1)
    await outcome
  })

  it('fails when another tab blocks it', async () => {
    opening.blocked = true
    await expect(openDatabase()).rejects.toThrow('Quillmar storage is blocked by another open tab. Close other Quillmar tabs and try again.')
  })
})
