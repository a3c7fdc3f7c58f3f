import { act, renderHook, waitFor } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { catalogueFixture } from './catalogueFixture.tsx'
import { useSalesCatalogue } from './useSalesCatalogue.ts'

const { fake, retail, wrapper } = catalogueFixture()

describe('sales catalogue hook', () => {
  it('downloads once, then serves the local copy and catches up with the changes since it', async () => {
    const first = renderHook(() => useSalesCatalogue(), { wrapper })
    await waitFor(() => {
      expect(first.result.current.products).toHaveLength(40)
    })
    first.unmount()

    fake().changeProduct(fake().products[0].id, { sellingPrice: 4321 })
    const again = renderHook(() => useSalesCatalogue(), { wrapper })
    await waitFor(() => {
      expect(again.result.current.products.find((product) => product.id === fake().products[0].id)?.sellingPrice).toBe(4321)
    })
    expect(retail().map((request) => 'lastTime' in request.query)).toEqual([false, true])
  })

  it('merges the changes since a time and drops removed products', async () => {
    const { result } = renderHook(() => useSalesCatalogue(), { wrapper })
    await waitFor(() => {
      expect(result.current.products).toHaveLength(40)
      expect(result.current.isFetching).toBe(false)
    })
    const since = new Date().toISOString()
    await new Promise((resolve) => setTimeout(resolve, 5))
    fake().changeProduct(fake().products[3].id, { removed: true })
    let delta
    await act(async () => {
      delta = await result.current.refetchWithTimestamp(since)
    })
    expect(delta).toMatchObject({ applied: true, products: [{ id: fake().products[3].id, isRemoved: true }] })
    await waitFor(() => {
      expect(result.current.products).toHaveLength(39)
    })
  })

  it('shows nothing of another store while the new one loads', async () => {
    const { result, rerender } = renderHook(({ store }) => useSalesCatalogue({ store }), { wrapper, initialProps: { store: { id: 1 } } })
    await waitFor(() => {
      expect(result.current.products).toHaveLength(40)
    })
    fake().seed(3)
    rerender({ store: { id: 2 } })
    expect(result.current.isLoading).toBe(true)
    expect(result.current.products).toEqual([])
    await waitFor(() => {
      expect(result.current.products).toHaveLength(3)
    })
  })

  it.each([
    { download: 'arrives', fault: null, kept: 39 },
    { download: 'is cut off', fault: { drop: true }, kept: 40 },
  ])('a refresh replaces the catalogue only when its download $download', async ({ fault, kept }) => {
    const { result } = renderHook(() => useSalesCatalogue(), { wrapper })
    await waitFor(() => {
      expect(result.current.products).toHaveLength(40)
      expect(result.current.isFetching).toBe(false)
    })
    fake().changeProduct(fake().products[3].id, { removed: true })
    fake().setFault('GET /sales/retail', fault)
    const refresh = act(() => result.current.refetch())
    if (fault) await expect(refresh).rejects.toBeTruthy()
    else await refresh
    await waitFor(() => {
      expect(result.current.products).toHaveLength(kept)
    })
    const reloaded = renderHook(() => useSalesCatalogue(), { wrapper })
    await waitFor(() => {
      expect(reloaded.result.current.products).toHaveLength(kept)
    })
  })
})
