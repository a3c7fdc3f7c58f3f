import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, renderHook } from '@testing-library/react'
import { http, HttpResponse } from 'msw'
import type { ReactNode } from 'react'
import { afterEach, describe, expect, it } from 'vitest'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { catalogueData, catalogueRoutes } from './fakeRoutes.ts'
import { useBulkWrite } from './productQueries.ts'

serveFakeService()
afterEach(() => {
  sessionStorage.clear()
})

function bulkBar() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>
  return renderHook(() => useBulkWrite(), { wrapper })
}

describe('the bulk writes over a selection', () => {
  it('carry a key of their body; after no answer a retry sends the same, recorded once', async () => {
    const data = catalogueData()
    let cut = true
    service.use(
      http.post(at('/products/merge'), () => {
        if (!cut) return undefined
        cut = false
        return HttpResponse.error()
      }),
      fakeRoutes(catalogueRoutes, data),
    )
    const hook = bulkBar()
    const merge = { action: 'merge', sourceProductIds: [102], targetProductId: 101 } as const
    await act(async () => {
      expect((await hook.result.current.submit(merge)).kind).toBe('unconfirmed')
    })
    expect(hook.result.current.locked).toBe(true)
    await act(async () => {
      expect((await hook.result.current.submit({ ...merge, sourceProductIds: [103] })).kind).toBe('changed')
    })
    await act(async () => {
      expect((await hook.result.current.retry()).kind).toBe('confirmed')
    })
    const merges = data.writes.filter((write) => write.path === '/products/merge')
    expect(merges).toHaveLength(1)
    expect(merges[0]?.body).toEqual({ sourceProductIds: [102], targetProductId: 101, idempotencyKey: expect.any(String) as unknown })
  })
})
