import { describe, expect, it, vi } from 'vitest'
import { storedPlaceOnce, type StoredPlace } from './tillPlace.ts'

const registered: StoredPlace = { business: null, device: { id: 7, pointOfSaleId: 'POS-1', description: 'Till 1' } }
const unregistered: StoredPlace = { business: null, device: null }

describe('the place of sale read once for the till', () => {
  it('reads the device once for every sale after it', async () => {
    const read = vi.fn(() => Promise.resolve(registered))
    const place = storedPlaceOnce(read)
    expect(await place()).toBe(registered)
    expect(await place()).toBe(registered)
    expect(await place()).toBe(registered)
    expect(read).toHaveBeenCalledTimes(1)
  })

  // A till that found no device, or could not read it, asks again at its next sale.
  it.each([
    { what: 'no device found', first: () => Promise.resolve(unregistered) },
    { what: 'the read failed', first: () => Promise.reject(new Error('storage closed')) },
  ])('reads again after $what', async ({ first }) => {
    const read = vi.fn<() => Promise<StoredPlace>>().mockImplementationOnce(first).mockResolvedValue(registered)
    const place = storedPlaceOnce(read)
    await place().catch(() => null)
    expect(await place()).toBe(registered)
    expect(await place()).toBe(registered)
    expect(read).toHaveBeenCalledTimes(2)
  })
})
