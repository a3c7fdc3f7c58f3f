import { afterEach, describe, expect, it, vi } from 'vitest'
import { afterPaint } from './afterPaint.ts'

describe('afterPaint', () => {
  afterEach(() => {
    vi.unstubAllGlobals()
  })

  it('waits for the frame being drawn', async () => {
    let drawFrame: () => void = () => undefined
    vi.stubGlobal('requestAnimationFrame', (callback: () => void) => {
      drawFrame = callback
      return 1
    })
    let done = false
    void afterPaint(10_000).then(() => { done = true })
    await new Promise((resolve) => setTimeout(resolve, 20))
    expect(done).toBe(false)
    drawFrame()
    await vi.waitFor(() => { expect(done).toBe(true) })
  })

  // A hidden window draws no frames; what waits for one must still happen.
  it('goes on without a frame after the longest wait', async () => {
    vi.stubGlobal('requestAnimationFrame', () => 1)
    let done = false
    void afterPaint(30).then(() => { done = true })
    await vi.waitFor(() => { expect(done).toBe(true) }, { timeout: 500 })
  })

  // As after a test's page is gone, or in an engine without frames.
  it('goes on where there are no frames at all', async () => {
    vi.stubGlobal('requestAnimationFrame', undefined)
    await expect(afterPaint(30)).resolves.toBeUndefined()
  })
})
