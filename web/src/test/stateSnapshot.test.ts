import { describe, expect, it } from 'vitest'
import { restoreSnapshot, snapshotText } from './stateSnapshot.ts'

function fakeState() {
  const sales: { receiptNo: string }[] = []
  const users = new Map<string, { name: string }>([['demo', { name: 'Demo' }]])
  return {
    sales,
    users,
    tags: new Set<string>(),
    settings: { currency: 'NGN', opened: new Date('2026-12-17T08:00:00Z') },
    // A route's view of the records it was built over.
    count: () => sales.length,
  }
}

describe('a saved fake service day', () => {
  it('comes back into the same arrays, maps and sets, and the routes built over them see it', () => {
    const before = fakeState()
    before.sales.push({ receiptNo: 'R000001' }, { receiptNo: 'R000002' })
    before.users.set('manager', { name: 'Manager' })
    before.tags.add('closed')
    before.settings.currency = 'USD'
    const text = snapshotText(before)

    const after = fakeState()
    const { sales, users, tags, count } = after
    restoreSnapshot(after, text)
    expect(after.sales).toBe(sales)
    expect(after.users).toBe(users)
    expect(after.tags).toBe(tags)
    expect(count()).toBe(2)
    expect(sales.map((sale) => sale.receiptNo)).toEqual(['R000001', 'R000002'])
    expect([...users.keys()]).toEqual(['demo', 'manager'])
    expect([...tags]).toEqual(['closed'])
    expect(after.settings.currency).toBe('USD')
    expect(after.settings.opened).toEqual(new Date('2026-12-17T08:00:00Z'))
    expect(after.count).toBe(count)
  })

  it('leaves what the saved day does not name as the fake built it', () => {
    const after = fakeState()
    restoreSnapshot(after, JSON.stringify({ settings: { currency: 'GHS' } }))
    expect(after.settings.currency).toBe('GHS')
    expect(after.settings.opened).toEqual(new Date('2026-12-17T08:00:00Z'))
    expect([...after.users.keys()]).toEqual(['demo'])
  })
})
