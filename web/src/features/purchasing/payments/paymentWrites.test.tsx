import type { ReactNode } from 'react'
import { act, renderHook } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { afterEach, describe, expect, it } from 'vitest'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { purchasingData, purchasingRoutes, type PurchasingData } from '../fakeRoutes.ts'
import { PayRoute } from '../fakeSupplyPaymentRoutes.ts'
import { useInvoicePayment } from './paymentWrites.ts'

serveFakeService()

afterEach(() => {
  sessionStorage.clear()
})

const cash = (amount: number) => ({ supplyId: 71, amount, paymentMode: 0, bankAccountId: null, remark: '' })

function payments(change: (data: PurchasingData) => void = () => undefined) {
  const data = purchasingData()
  change(data)
  service.use(fakeRoutes(purchasingRoutes, data))
  const client = new QueryClient()
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>
  const hook = renderHook(() => useInvoicePayment(71), { wrapper })
  return { data, hook }
}

describe('the key of a payment on one purchase', { timeout: 20_000 }, () => {
  it('is kept after a lost reply: the retry sends it again and one payment is recorded', async () => {
    const { data, hook } = payments((fake) => fake.dropReplies.push(PayRoute))
    await act(async () => {
      expect(await hook.result.current.submit(cash(1000))).toEqual({ kind: 'unconfirmed' })
    })
    await act(async () => {
      expect((await hook.result.current.retry()).kind).toBe('confirmed')
    })
    expect(data.payments.map((payment) => payment.amount)).toEqual([1000])
  })

  it.each([
    ['a confirmed payment', 1000, 1],
    ['a refused payment', 0, 0],
  ])('ends with %s: the next payment draws a new key', async (_name, first, recorded) => {
    const { data, hook } = payments()
    await act(() => hook.result.current.submit(cash(first)))
    await act(() => hook.result.current.submit(cash(200)))
    expect(data.payments).toHaveLength(recorded + 1)
    const keys = data.payments.map((payment) => payment.uniqueReference)
    expect(new Set(keys).size).toBe(keys.length)
    expect(keys.at(-1)).toMatch(/^[0-9a-f-]{36}$/)
  })
})
