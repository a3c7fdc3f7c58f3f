import { describe, expect, it } from 'vitest'
import { ServerDraft } from '../../shared/stockDrafts/serverDrafts.ts'
import { draftFromServer, transferDraftBody } from './transferDraft.ts'

const parked = (customer: string) => ServerDraft.parse({ id: 12, code: 'LY12', customerName: customer, items: [] })

describe('a parked transfer', () => {
  it('is saved with the store name, the date and the store id in its customer text', () => {
    expect(transferDraftBody({ sourceStore: { id: 3, name: 'Warehouse' }, transferDate: '2026-12-16', items: [], activePendingId: 12 })).toEqual({
      customerName: 'Warehouse|2026-12-16|3',
      customerId: 0,
      storeId: 3,
      profileId: 0,
      amount: 0,
      items: [],
      layawayId: 12,
    })
    expect(transferDraftBody({ sourceStore: null, transferDate: '2026-12-16', items: [], activePendingId: null }).customerName).toBe('Store|2026-12-16|')
  })

  it.each([
    ['Warehouse|2026-12-16|3', 'items', { id: 3, name: 'Warehouse' }, '2026-12-16'],
    ['Warehouse|2026-12-16|', 'setup', null, '2026-12-16'],
    ['Warehouse|2026-12-16', 'setup', null, '2026-12-16'],
    ['Warehouse|2026-12-16|x', 'setup', null, '2026-12-16'],
  ])('%j opens at %s', (customer, step, sourceStore, transferDate) => {
    const taken = draftFromServer(parked(customer))
    expect(taken.step).toBe(step)
    expect(taken.draft).toMatchObject({ sourceStore, transferDate, activePendingId: 12 })
  })
})
