import { describe, expect, it, vi } from 'vitest'
import { approveHeldExpense, type ResolvedApprovals } from './heldExpense.ts'

describe('approving a held expense', () => {
  it('resolves, then commits', async () => {
    const calls: string[] = []
    const ports = { resolve: vi.fn((id: string, approved: boolean) => Promise.resolve(calls.push(`resolve ${id} ${String(approved)}`))), commit: vi.fn((id: string) => Promise.resolve(calls.push(`commit ${id}`))) }
    const resolved: ResolvedApprovals = new Set()
    await approveHeldExpense('s-1', resolved, ports)
    expect(calls).toEqual(['resolve s-1 true', 'commit s-1'])
    expect(resolved.size).toBe(0)
  })

  it('after a failed commit, approves again with a commit only', async () => {
    const commit = vi.fn().mockRejectedValueOnce(new Error('lost')).mockResolvedValueOnce(undefined)
    const ports = { resolve: vi.fn().mockResolvedValue(undefined), commit }
    const resolved: ResolvedApprovals = new Set()
    await expect(approveHeldExpense('s-1', resolved, ports)).rejects.toThrow('lost')
    await approveHeldExpense('s-1', resolved, ports)
    expect(ports.resolve).toHaveBeenCalledTimes(1)
    expect(commit).toHaveBeenCalledTimes(2)
  })

  it('a failed resolve commits nothing and is resolved again next time', async () => {
    const ports = { resolve: vi.fn().mockRejectedValueOnce(new Error('refused')).mockResolvedValueOnce(undefined), commit: vi.fn().mockResolvedValue(undefined) }
    const resolved: ResolvedApprovals = new Set()
    await expect(approveHeldExpense('s-1', resolved, ports)).rejects.toThrow('refused')
    expect(ports.commit).not.toHaveBeenCalled()
    await approveHeldExpense('s-1', resolved, ports)
    expect(ports.resolve).toHaveBeenCalledTimes(2)
    expect(ports.commit).toHaveBeenCalledTimes(1)
  })
})
