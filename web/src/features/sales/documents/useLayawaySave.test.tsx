import { act, renderHook, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import type { ReactNode } from 'react'
import { afterEach, describe, expect, it } from 'vitest'
import { useToasts } from '../../../kit/toastStore.ts'
import { product } from '../cart/cartFixture.ts'
import { forgetCartStores } from '../cart/cartStore.ts'
import { useCart } from '../cart/useCart.ts'
import { serveSalesFake } from '../fakeService/serveSalesFake.ts'
import { atMainStore } from './atMainStore.ts'
import { useLayawaySave } from './useLayawaySave.ts'

const fake = serveSalesFake()
atMainStore()
const rice = product({ id: 'p-7', name: 'Rice', sellingPrice: 100 })
let carts = 0

afterEach(() => {
  forgetCartStores()
  sessionStorage.clear()
})

function till() {
  carts += 1
  const client = new QueryClient()
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>
  const cartKey = `layaway_cart_${String(carts)}`
  const options = { rules: { checkStock: false, allowNegative: true, limitNegativeToTotalStock: false, showStock: false }, tax: { rate: 0, mode: 0 }, notify: () => undefined }
  return renderHook(
    () => {
      const cart = useCart(cartKey, options)
      return { cart, layaway: useLayawaySave(cart), toasts: useToasts().map((toast) => toast.message) }
    },
    { wrapper },
  )
}

async function filled(quantity: number) {
  const hook = till()
  await waitFor(() => {
    expect(hook.result.current.cart.hydrated).toBe(true)
  })
  act(() => {
    hook.result.current.cart.setCustomer({ id: 7, name: 'Ade' })
    hook.result.current.cart.add(rice, quantity)
  })
  return hook
}

// Three rice for Ade kept as a layaway whose reply was lost after the service took it.
async function lostLayaway() {
  const hook = await filled(3)
  fake().setFault('POST /layaways', { applyThenDrop: true })
  act(() => {
    hook.result.current.layaway.add()
  })
  await waitFor(() => {
    expect(hook.result.current.layaway.write.phase).toBe('unconfirmed')
  })
  return hook
}

const sentKeys = () => fake().documents.layaways.map((layaway) => layaway.uniqueReference)

describe('a cart kept as a layaway', () => {
  it('locks the cart after a lost reply, and Retry keeps one layaway under the same key', async () => {
    const { result } = await lostLayaway()
    expect(result.current.cart.lines).toHaveLength(1)
    act(() => {
      result.current.layaway.retry()
    })
    await waitFor(() => {
      expect(result.current.toasts).toContain('Layaway saved (LY0001).')
    })
    expect(result.current.cart.lines).toHaveLength(0)
    expect(fake().documents.layaways).toHaveLength(1)
    expect(fake().documents.layaways[0].request).toMatchObject({ customerId: 7, customerName: 'Ade', storeId: 1, amount: 300 })
  })

  it('sends nothing for a cart changed after a lost reply until "Start again", which draws a new key', async () => {
    const { result } = await lostLayaway()
    act(() => {
      result.current.cart.setQuantity('p-7', 5)
    })
    act(() => {
      result.current.layaway.add()
    })
    await waitFor(() => {
      expect(result.current.toasts).toContain(
        'The cart changed after a layaway that got no answer. This was sent without an answer and may already be recorded. Retry it unchanged, or start again to send a changed one.',
      )
    })
    expect(fake().documents.layaways).toHaveLength(1)
    act(() => {
      result.current.layaway.write.startAgain()
    })
    act(() => {
      result.current.layaway.add()
    })
    await waitFor(() => {
      expect(result.current.toasts).toContain('Layaway saved (LY0002).')
    })
    expect(fake().documents.layaways.map((layaway) => layaway.request)).toMatchObject([{ amount: 300 }, { amount: 500 }])
    expect(new Set(sentKeys()).size).toBe(2)
  })

  it('keeps a cart changed since the lost layaway when Retry saves the layaway as it was sent', async () => {
    const { result } = await lostLayaway()
    act(() => {
      result.current.cart.setQuantity('p-7', 5)
    })
    act(() => {
      result.current.layaway.retry()
    })
    await waitFor(() => {
      expect(result.current.toasts).toContain('Layaway saved (LY0001).')
    })
    expect(fake().documents.layaways.map((layaway) => layaway.request)).toMatchObject([{ amount: 300 }])
    expect(result.current.cart.lines).toMatchObject([{ id: 'p-7', quantity: 5 }])
  })

  it('says why a refused layaway was not kept, and the cart stays', async () => {
    const { result } = await filled(1)
    fake().setFault('POST /layaways', { status: 400, body: { title: 'Customer is blocked' } })
    act(() => {
      result.current.layaway.add()
    })
    await waitFor(() => {
      expect(result.current.toasts).toContain('Failed to save layaway: Customer is blocked')
    })
    expect(result.current.layaway.write.phase).toBe('open')
    expect(result.current.cart.lines).toHaveLength(1)
  })
})
