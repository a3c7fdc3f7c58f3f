import { act, renderHook, waitFor } from '@testing-library/react'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { LocalDatabase } from '../../../platform/storage/localDatabase.ts'
import { cartRecalledKey } from '../../../platform/storage/storageKeys.ts'
import { product } from './cartFixture.ts'
import { cartStoreFor, forgetCartStores } from './cartStore.ts'
import { useCart, type UseCartOptions } from './useCart.ts'

const options: UseCartOptions = {
  rules: { checkStock: true, allowNegative: false, limitNegativeToTotalStock: false, showStock: true },
  tax: { rate: 0, mode: 0 },
  notify: () => undefined,
}
const rice = product({ id: 'p1', name: 'Rice', price: 250 })
let key = 0
const nextKey = () => `sales_cart_items_${String((key += 1))}`

afterEach(() => {
  forgetCartStores()
  vi.restoreAllMocks()
})

// A reload: the page forgets every cart it held and mounts the screen again.
async function reload(cartKey: string) {
  await cartStoreFor(cartKey).flushed()
  forgetCartStores()
  const { result } = renderHook(() => useCart(cartKey, options))
  await waitFor(() => {
    expect(result.current.hydrated).toBe(true)
  })
  return result
}

describe('the cart on the device', () => {
  it('survives a reload with its lines, discounts and recalled document', async () => {
    const cartKey = nextKey()
    const { result } = renderHook(() => useCart(cartKey, options))
    await waitFor(() => {
      expect(result.current.hydrated).toBe(true)
    })
    act(() => {
      result.current.add(rice, 2)
      result.current.setLineDiscount('p1', 50)
    })
    act(() => {
      result.current.recall({ lines: [...result.current.lines], recalled: { invoiceId: 5, invoiceNo: 'PS0005', profileId: 0, typeId: 1 }, customer: null, message: '' })
    })
    const again = await reload(cartKey)
    expect(again.current.lines).toMatchObject([{ id: 'p1', quantity: 2, discountAmount: 50 }])
    expect(again.current.recalled).toMatchObject({ invoiceNo: 'PS0005' })
    expect(again.current.totals.finalTotal).toBe(450)
  })

  it('a tier quantity adds the product, or sets its line with the manual price reset', async () => {
    const cartKey = nextKey()
    const { result } = renderHook(() => useCart(cartKey, options))
    await waitFor(() => {
      expect(result.current.hydrated).toBe(true)
    })
    act(() => {
      result.current.setProductQuantity(rice, 6)
    })
    act(() => {
      result.current.adjustPrice('p1', 200)
    })
    act(() => {
      result.current.setProductQuantity(rice, 8)
    })
    expect(result.current.lines).toMatchObject([{ id: 'p1', quantity: 8, price: 250, priceAdjusted: false }])
  })

  it('clearing empties what the device keeps, recalled document included', async () => {
    const cartKey = nextKey()
    const { result } = renderHook(() => useCart(cartKey, options))
    act(() => {
      result.current.recall({ lines: [], recalled: { invoiceId: 5, invoiceNo: 'PS0005', profileId: 0, typeId: 1 }, customer: null, message: '' })
      result.current.add(rice)
      result.current.clear()
    })
    const again = await reload(cartKey)
    expect(again.current.lines).toEqual([])
    expect(again.current.recalled).toBeNull()
    expect(await LocalDatabase.getItem(cartRecalledKey(cartKey))).toBeNull()
  })

  it('a change made before the stored cart loads wins over it', async () => {
    const cartKey = nextKey()
    await LocalDatabase.setItem(cartKey, [{ id: 'old', quantity: 1, price: 1, sellingPrice: 1, description: 'Old', name: 'Old', type: 0 }])
    const store = cartStoreFor(cartKey)
    store.update((state) => ({ ...state, lines: [] }))
    await store.hydrate()
    expect(store.getState().lines).toEqual([])
  })

  it('a failed write is logged and the cart on screen stays', async () => {
    const cartKey = nextKey()
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    vi.spyOn(LocalDatabase, 'setItem').mockRejectedValue(new Error('disk full'))
    const { result } = renderHook(() => useCart(cartKey, options))
    act(() => {
      result.current.add(rice)
    })
    await cartStoreFor(cartKey).flushed()
    expect(logged).toHaveBeenCalledWith('[CART] Failed to save to storage:', expect.any(Error))
    expect(result.current.lines).toHaveLength(1)
  })

  it('a document handed to a cart before its screen opens is what that screen loads', async () => {
    const cartKey = nextKey()
    cartStoreFor(cartKey).update((state) => ({ ...state, lines: [{ id: 'p1', quantity: 2, price: 1, sellingPrice: 1, description: 'Rice', name: 'Rice', type: 0 }] }))
    // The pro-forma screen opens its own store for the key while that write is on its way.
    const screen = cartStoreFor(cartKey, { draft: { scope: 'acme:1:staff-9' } })
    await screen.hydrate()
    expect(screen.getState().lines.map((line) => line.quantity)).toEqual([2])
  })

  it('a pro-forma draft of another user scope is discarded', async () => {
    const cartKey = nextKey()
    await LocalDatabase.saveCartDraft(cartKey, [{ id: 'p1', quantity: 1, price: 1, sellingPrice: 1, description: 'Rice', name: 'Rice', type: 0 }], {
      scope: 'acme:1:staff-2',
      selection: { id: 3, description: 'Three' },
      wholesaleMode: false,
    })
    const mine = cartStoreFor(cartKey, { draft: { scope: 'acme:1:staff-9' } })
    await mine.hydrate()
    expect(mine.getState().lines).toEqual([])
    // The other user signs in again in the same page: the cart held for this one is not theirs.
    const theirs = cartStoreFor(cartKey, { draft: { scope: 'acme:1:staff-2' } })
    await theirs.hydrate()
    expect(theirs.getState().lines).toHaveLength(1)
    expect(theirs.pricing()?.selection.id).toBe(3)
  })
})
