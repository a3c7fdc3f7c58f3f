import type { ReactNode } from 'react'
import { describe, expect, it } from 'vitest'
import { act, renderHook } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { envelope, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { DocumentSource } from '../layaways/documentSource.ts'
import { keepLocalDraft } from './localDraft.ts'
import { savedDraftId } from './serverDrafts.ts'
import { useDraftSave } from './useDraftSave.ts'
import { useStockDraft, type DraftKind } from './useStockDraft.ts'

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

interface Held {
  lines: string[]
  activePendingId: number | null
}

const StoredName = 'test.stock.draft'
const readHeld = (): Held | null => {
  const text = localStorage.getItem(StoredName)
  return text === null ? null : (JSON.parse(text) as Held)
}
const heldKind: DraftKind<Held> = {
  source: DocumentSource.Purchase,
  start: () => ({ lines: [], activePendingId: null }),
  read: readHeld,
  keep: (draft) => { keepLocalDraft(StoredName, draft, draft !== null && draft.lines.length > 0) },
  holdsWork: (draft) => draft.lines.length > 0,
  body: (draft) => ({ items: draft.lines, layawayId: draft.activePendingId ?? 0 }),
  problem: (draft) => (draft.lines.includes('') ? 'Enter a product.' : null),
}

const held = (taken: Held | null = null) => renderHook(() => useStockDraft(heldKind, taken), { wrapper }).result

describe("a wizard's draft", () => {
  const deleted: string[] = []
  function parkedAs(id: number, deleteStatus = 200) {
    parked(() => HttpResponse.json({ success: true, data: { id, code: `LY${String(id)}` } }))
    deleted.length = 0
    service.use(
      http.put(at('/layaways/:id'), async ({ request, params }) => {
        saved.push({ ...((await request.json()) as object), overwrote: String(params.id) })
        return HttpResponse.json({ success: true, data: { id, code: `LY${String(id)}` } })
      }),
      http.delete(at('/layaways/:id'), ({ params }) => {
        deleted.push(String(params.id))
        return deleteStatus === 200 ? HttpResponse.json({ success: true, data: null }) : HttpResponse.json({ title: 'Down' }, { status: deleteStatus })
      }),
    )
  }

  it('keeps every change on this device, so a reload opens the same draft', () => {
    localStorage.clear()
    const first = held()
    act(() => { first.current.change((draft) => ({ ...draft, lines: ['Rice'] })) })
    expect(first.current.holdsWork).toBe(true)
    expect(held().current.draft).toEqual({ lines: ['Rice'], activePendingId: null })
    expect(held({ lines: ['Beans'], activePendingId: 7 }).current.draft.lines).toEqual(['Beans'])
  })

  it('parks the draft, then saves it again as the same parked copy', async () => {
    localStorage.clear()
    parkedAs(31)
    const draft = held({ lines: ['Rice'], activePendingId: null })
    await act(async () => { expect(await draft.current.savePending()).toBe(true) })
    expect(draft.current.draft.activePendingId).toBe(31)
    expect(readHeld()?.activePendingId).toBe(31)
    await act(async () => { await draft.current.savePending() })
    expect(saved).toMatchObject([{ items: ['Rice'] }, { items: ['Rice'], overwrote: '31' }])
    expect(saved[0]).not.toHaveProperty('overwrote')
  })

  it('parks nothing while a line has a problem', async () => {
    parkedAs(31)
    const draft = held({ lines: [''], activePendingId: null })
    await act(async () => { expect(await draft.current.savePending()).toBe(false) })
    expect(saved).toEqual([])
    expect(draft.current.saver.problem).toBe('Enter a product.')
  })

  it.each([
    [200, true],
    [503, false],
  ])('after a post, clears this device first and deletes the parked copy (delete answered %i)', async (status, deletedOk) => {
    localStorage.clear()
    parkedAs(31, status)
    const draft = held()
    act(() => { draft.current.change(() => ({ lines: ['Rice'], activePendingId: 31 })) })
    let finished: Promise<boolean> = Promise.resolve(false)
    act(() => { finished = draft.current.finish() })
    expect(localStorage.getItem(StoredName)).toBeNull()
    expect(draft.current.draft).toEqual({ lines: [], activePendingId: null })
    await act(async () => { expect(await finished).toBe(deletedOk) })
    expect(deleted).toEqual(['31'])
  })

  it('saved on leaving is gone from this device; discarded is gone from both', async () => {
    localStorage.clear()
    parkedAs(40)
    const leaving = held()
    act(() => { leaving.current.change(() => ({ lines: ['Rice'], activePendingId: null })) })
    await act(async () => { expect(await leaving.current.saveAndLeave()).toBe(true) })
    expect(localStorage.getItem(StoredName)).toBeNull()
    expect(saved).toHaveLength(1)

    const discarding = held()
    act(() => { discarding.current.change(() => ({ lines: ['Beans'], activePendingId: 12 })) })
    await act(async () => { await discarding.current.discard() })
    expect(deleted).toEqual(['12'])
    expect(localStorage.getItem(StoredName)).toBeNull()
    expect(discarding.current.draft).toEqual({ lines: [], activePendingId: null })
  })
})

// The service knows a parked document by its `uniqueReference`: a save that got
// no answer goes again under the same one, and the service keeps one document.
type Holding = ReturnType<typeof held>

describe('a draft parked without an answer', { timeout: 20_000 }, () => {
  interface Parking {
    documents: { id: number; body: Record<string, unknown> }[]
    dropReplies: string[]
  }
  const parkingRoutes: FakeRoute<Parking>[] = [
    {
      method: 'POST',
      path: '/layaways',
      answer: (data, { body }) => {
        const id = 31 + data.documents.length
        data.documents.push({ id, body })
        return unlessDropped(data.dropReplies, 'POST /layaways', envelope({ id, code: `LY${String(id)}` }))
      },
    },
  ]

  it.each([
    ['Retry', (draft: Holding) => () => draft.current.retrySave()],
    ['Save Pending pressed again', (draft: Holding) => () => draft.current.savePending()],
    [
      'the wizard closed and opened again',
      () => {
        const reopened = held()
        expect(reopened.current.saver.write.phase).toBe('unconfirmed')
        return () => reopened.current.retrySave()
      },
    ],
  ])('applied, then cut: held, then %s parks it once', async (_step, next) => {
    localStorage.clear()
    sessionStorage.clear()
    const data: Parking = { documents: [], dropReplies: ['POST /layaways'] }
    service.use(fakeRoutes(parkingRoutes, data))
    const draft = held({ lines: ['Rice'], activePendingId: null })
    await act(async () => { expect(await draft.current.savePending()).toBe(false) })
    expect(draft.current.saver.write.phase).toBe('unconfirmed')
    const step = next(draft)
    let parkedAgain = false
    await act(async () => { parkedAgain = await step() })
    expect(parkedAgain).toBe(true)
    expect(data.documents).toHaveLength(1)
    expect(data.documents[0].body.items).toEqual(['Rice'])
    expect(typeof data.documents[0].body.uniqueReference).toBe('string')
  })
})
