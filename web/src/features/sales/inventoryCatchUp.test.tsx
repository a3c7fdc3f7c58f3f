import { act, renderHook, waitFor } from '@testing-library/react'
import { describe, expect, it } from 'vitest'
import { catalogueFixture } from './catalogueFixture.tsx'
import { catchUpInventory } from './inventoryCatchUp.ts'
import { forgetCurrentStore } from './selections.ts'
import { useSalesCatalogue } from './useSalesCatalogue.ts'

const { fake, retail, client, wrapper } = catalogueFixture()

describe('inventory catch-up', () => {
  it('shares one run between concurrent callers and merges the changes into the list on screen', async () => {
    const screen = renderHook(() => useSalesCatalogue(), { wrapper })
    await waitFor(() => {
      expect(screen.result.current.products).toHaveLength(40)
    })
    const before = retail().length
    await new Promise((resolve) => setTimeout(resolve, 5))
    const [changed, removed] = [fake().products[0].id, fake().products[3].id]
    fake().changeProduct(changed, { sellingPrice: 4321 })
    fake().changeProduct(removed, { removed: true })

    const runs = await act(() => Promise.all([catchUpInventory(client()), catchUpInventory(client())]))

    expect(retail()).toHaveLength(before + 1)
    expect(runs).toEqual([2, 2])
    await waitFor(() => {
      expect(screen.result.current.products).toHaveLength(39)
    })
    const products = screen.result.current.products
    expect(products.find((product) => product.id === changed)?.sellingPrice).toBe(4321)
    expect(products.some((product) => product.id === removed)).toBe(false)
    screen.unmount()
  })

  it('does nothing without a store', async () => {
    forgetCurrentStore()
    await expect(catchUpInventory(client())).resolves.toBe(0)
    expect(retail()).toHaveLength(0)
  })
})
