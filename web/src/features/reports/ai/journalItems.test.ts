import { describe, expect, it } from 'vitest'
import { journalIdsOf, journalItems } from './journalItems.ts'

describe('the analyst\'s journal items', () => {
  it('asks for each shown journal once, a few at a time, and keeps its raw line items', async () => {
    let running = 0
    let most = 0
    const asked: number[] = []
    const breakdown = async (journalId: number) => {
      asked.push(journalId)
      running += 1
      most = Math.max(most, running)
      await new Promise((resolve) => setTimeout(resolve, 1))
      running -= 1
      return { salesItems: [{ code: `S${String(journalId)}` }], stockItems: [{ code: 'K' }], expenseItems: null }
    }
    const ids = journalIdsOf([...[1, 2, 3, 4, 5, 6].map((journalId) => ({ journalId })), { journalId: 2 }, { journalId: 0 }, { receiptNo: 'R-1' }])
    const related = await journalItems(ids, breakdown)
    expect(asked.sort()).toEqual([1, 2, 3, 4, 5, 6])
    expect(most).toBe(4)
    expect((related.transactionItems as Record<string, unknown[]>)['5']).toEqual([{ code: 'S5' }, { code: 'K' }])
  })

  it('says in the related data when the items could not be loaded', async () => {
    expect(await journalItems([7], () => Promise.reject(new Error('down')))).toEqual({ transactionItemsError: 'Unable to load transaction items' })
  })
})
