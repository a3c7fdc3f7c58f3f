import type { ReactNode } from 'react'
import { describe, expect, it } from 'vitest'
import { act, renderHook } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { at, service, serveFakeService } from '../../test/service.ts'
import { DocumentSource } from '../layaways/documentSource.ts'
import { savedDraftId } from './serverDrafts.ts'
import { useDraftSave } from './useDraftSave.ts'

serveFakeService()

const listed = [{ id: 4, code: 'LY0004', customerName: 'Main Store', items: [] }, { id: 9, code: 'LY0009', customerName: 'Back Store', items: [] }]
const saved: unknown[] = []

function parked(answer: () => Response) {
  saved.length = 0
  service.use(
    http.get(at('/layaways'), () => HttpResponse.json({ success: true, data: listed })),
    http.post(at('/layaways'), async ({ request }) => {
      saved.push(await request.json())
      return answer()
    }),
  )
}

const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={new QueryClient()}>{children}</QueryClientProvider>

describe('parking a draft', () => {
  it("takes the reply's id, else finds the draft listed with the reply's code", async () => {
    parked(() => HttpResponse.json({ success: true, data: null }))
    expect(await savedDraftId({ id: 12, code: 'LY0012' }, DocumentSource.Purchase)).toBe(12)
    expect(await savedDraftId({ code: 'LY0009' }, DocumentSource.Purchase)).toBe(9)
    expect(await savedDraftId({ code: 'LY0404' }, DocumentSource.Purchase)).toBeNull()
  })

  it('saves one at a time, says so with the code, and saves nothing while the lines have a problem', async () => {
    parked(() => HttpResponse.json({ success: true, data: 'LY0009' }))
    let problem: string | null = 'Enter a quantity greater than zero.'
    const { result } = renderHook(() => useDraftSave({ source: DocumentSource.Purchase, check: () => problem }), { wrapper })
    await act(async () => { expect(await result.current.save({ customerName: 'Main Store' })).toEqual({ kind: 'refused' }) })
    expect(result.current.problem).toBe('Enter a quantity greater than zero.')
    expect(saved).toEqual([])

    problem = null
    await act(async () => {
      const [first, second] = await Promise.all([result.current.save({ customerName: 'Main Store' }), result.current.save({ customerName: 'Main Store' })])
      expect([first, second]).toEqual([{ kind: 'saved', id: 9 }, { kind: 'ignored' }])
    })
    expect(saved).toHaveLength(1)
    expect(result.current.notice).toBe('Draft saved (LY0009).')
  })

  it('keeps the reason of a failed save', async () => {
    parked(() => HttpResponse.json({ title: 'The store is closed for stock.' }, { status: 409 }))
    const { result } = renderHook(() => useDraftSave({ source: DocumentSource.Purchase, check: () => null }), { wrapper })
    await act(async () => { expect(await result.current.save({})).toEqual({ kind: 'refused' }) })
    expect(result.current.problem).toBe('The store is closed for stock.')
    expect(result.current.notice).toBeNull()
  })
})
