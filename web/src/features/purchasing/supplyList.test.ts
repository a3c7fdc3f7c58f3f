import { describe, expect, it } from 'vitest'
import { defaultPeriod, listStats, noFilters, shownSupplies, statusName } from './supplyList.ts'
import { Supply } from './supplyService.ts'

const now = new Date(2026, 11, 16, 10, 30)
const supply = (fields: Record<string, unknown>) => Supply.parse({ JournalId: 1, Amount: 1000, Cash: 0, PaymentStatus: 4, Date: '2026-12-10T09:00:00', ...fields })

describe('the stock purchases list', () => {
  it('covers 30 days back from midnight to today at 23:59', () => {
    const { from, to } = defaultPeriod(now)
    expect([from.getFullYear(), from.getMonth(), from.getDate(), from.getHours(), from.getMinutes()]).toEqual([2026, 10, 16, 0, 0])
    expect([to.getFullYear(), to.getMonth(), to.getDate(), to.getHours(), to.getMinutes()]).toEqual([2026, 11, 16, 23, 59])
  })

  it('keeps the period, the search and the statuses, newest first', () => {
    const rows = [
      supply({ JournalId: 1, ReceiptNo: 'PU-1', Transactor: 'Acme Ltd', Date: '2026-11-15T23:59:00' }),
      supply({ JournalId: 2, ReceiptNo: 'PU-2', Transactor: 'Acme Ltd', Date: '2026-11-16T00:00:00' }),
      supply({ JournalId: 3, ReceiptNo: 'PU-3', Transactor: 'Bisi Foods', Date: '2026-12-16T23:00:00', PaymentStatus: 1 }),
      supply({ JournalId: 4, ReceiptNo: 'PU-4', Transactor: 'Bisi Foods', Date: '2026-12-01T08:00:00', IsSOR: true, SORThresholdPercent: 80 }),
    ]
    const none = noFilters(now)
    expect(shownSupplies(rows, none, now).map((row) => row.id)).toEqual([3, 4, 2])
    expect(shownSupplies(rows, { ...none, search: 'bisi' }, now).map((row) => row.id)).toEqual([3, 4])
    expect(shownSupplies(rows, { ...none, statuses: ['Sale or Return', 'Unpaid'] }, now).map((row) => row.id)).toEqual([4, 2])
    expect(shownSupplies(rows, { ...none, suppliers: ['Acme Ltd'] }, now).map((row) => row.id)).toEqual([2])
  })

  it.each([
    [{ revisions: ['Edited'] }, [2]],
    [{ revisions: ['Original'] }, [3, 1]],
    [{ transfers: ['Has Transfers'] }, [3]],
    [{ transfers: ['No Transfers'], staff: ['Ada'] }, [1]],
  ])('keeps the revision, transfer and staff filters %j', (chosen, ids) => {
    const rows = [
      supply({ JournalId: 1, EnteredBy: 'Ada' }),
      supply({ JournalId: 2, IsEdited: true, EnteredBy: 'Bayo' }),
      supply({ JournalId: 3, TransferCount: 2, Date: '2026-12-11T09:00:00' }),
    ]
    expect(shownSupplies(rows, { ...noFilters(now), ...chosen }, now).map((row) => row.id)).toEqual(ids)
  })

  it.each([
    [{ PaymentStatus: 4, IsSOR: true, SORThresholdPercent: 80 }, 'Sale or Return'],
    [{ PaymentStatus: 3, DueDate: '2026-12-15' }, 'Overdue'],
    [{ PaymentStatus: 2 }, null],
  ])('names the status of %j', (fields, name) => {
    expect(statusName(supply(fields), now)).toBe(name)
  })

  it('counts suppliers, what was paid and how much of the rest is due', () => {
    const rows = [
      supply({ JournalId: 1, TransactorId: 1, Amount: 1000, Cash: 1000, PaymentStatus: 1 }),
      supply({ JournalId: 2, TransactorId: 1, Amount: 2000, Cash: 500, PaymentStatus: 3, DueDate: '2026-12-01' }),
      supply({ JournalId: 3, TransactorId: 2, Amount: 1000, Cash: 0, PaymentStatus: 4 }),
    ]
    expect(listStats(rows, now)).toEqual({ suppliers: 2, purchases: 3, total: 4000, paid: 1500, paidPercent: 38, unpaid: 2500, duePercent: 60 })
  })
})
