import { describe, expect, it } from 'vitest'
import { approveHeldExpense, type HeldExpensePorts } from './heldExpense.ts'

// A session's status as the service keeps it: 0 pending, 1 approved, 2 rejected.
function ports(status: number) {
  const calls: string[] = []
  const held: HeldExpensePorts = {
    status: () => Promise.resolve(status),
    resolve: (id, approved) => Promise.resolve(calls.push(`resolve ${id} ${String(approved)}`)),
    commit: (id) => Promise.resolve(calls.push(`commit ${id}`)),
  }
  return { held, calls }
}

describe('approving a held expense', () => {
  it.each([
    { status: 0, calls: ['resolve s-1 true', 'commit s-1'] },
    // Resolved earlier, its answer or its commit lost: committed only.
    { status: 1, calls: ['commit s-1'] },
    // Rejected or expired: the resolve goes, for the service to refuse in its words.
    { status: 2, calls: ['resolve s-1 true', 'commit s-1'] },
  ])('a session of status $status', async ({ status, calls }) => {
    const { held, calls: made } = ports(status)
    await approveHeldExpense('s-1', { idempotencyKey: 'k-1' }, undefined, held)
    expect(made).toEqual(calls)
  })
})
