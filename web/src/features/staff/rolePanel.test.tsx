import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { RolePanel } from './RolePanel.tsx'
import type { RoleGroup } from './staffReaders.ts'
import { asRead } from '../../test/isolation.ts'

const catalogue: RoleGroup[] = [
  { groupId: 1, groupName: 'Sales', roles: [{ roleId: 12, name: 'ViewStock', description: 'View stock' }, { roleId: 49, name: 'Refunds', description: 'Refund sales' }] },
  { groupId: 2, groupName: 'Supervision', roles: [{ roleId: 49, name: 'Refunds', description: 'Refund sales' }, { roleId: 15, name: 'Override', description: 'Refund without approval' }] },
]

// A call that answers when the test says so.
function held() {
  let settle: (failure?: Error) => void = () => undefined
  const call = vi.fn(() => new Promise<void>((resolve, reject) => { settle = (failure) => { if (failure) reject(failure); else resolve() } }))
  return { call, settle: (failure?: Error) => { settle(failure) } }
}

const toggle = (name: string) => screen.getByRole<HTMLInputElement>('switch', { name: new RegExp(name) })

describe('the role panel', () => {
  it('lists a role held by two groups once', () => {
    render(<RolePanel ownerName="Ann" catalogue={catalogue} assigned={[12]} calls={{ setOne: vi.fn() }} />)
    expect(screen.getAllByRole('switch', { name: /Refund sales/ })).toHaveLength(1)
  })

  it("finds a role by the name of a later group that holds it, once", () => {
    render(<RolePanel ownerName="Ann" catalogue={catalogue} assigned={[12]} calls={{ setOne: vi.fn() }} />)
    fireEvent.change(screen.getByPlaceholderText('Search roles'), { target: { value: 'supervision' } })
    expect(screen.getAllByRole('switch').map((role) => role.closest('label')?.querySelector('strong')?.textContent)).toEqual(['Refund sales', 'Refund without approval'])
  })

  it('switches at once, ignores a second toggle while the first runs, and keeps the change once it is confirmed', async () => {
    const one = held()
    render(<RolePanel ownerName="Ann" catalogue={catalogue} assigned={[12]} calls={{ setOne: one.call }} />)
    fireEvent.click(toggle('Refund sales'))
    expect(toggle('Refund sales').checked).toBe(true)
    fireEvent.click(toggle('Refund without approval'))
    expect(one.call).toHaveBeenCalledTimes(1)
    expect(one.call).toHaveBeenCalledWith(49, true)
    one.settle()
    await waitFor(() => { expect(toggle('Refund without approval').disabled).toBe(false) })
    expect(toggle('Refund sales').checked).toBe(true)
    expect(toggle('Refund without approval').checked).toBe(false)
  })

  it.each([
    { name: 'in the service words', failure: Object.assign(new Error('x'), { status: 400, response: { title: 'This role cannot be changed.' }, errors: ['This role cannot be changed.'] }), text: 'This role cannot be changed.' },
    { name: 'with our words when the service gives none', failure: Object.assign(new Error(''), { kind: 'network', status: 0 }), text: 'Could not update the role.' },
  ])('restores the switch after a refused toggle and says so $name', async ({ failure, text }) => {
    const one = held()
    render(<RolePanel ownerName="Ann" catalogue={catalogue} assigned={[12]} calls={{ setOne: one.call }} />)
    fireEvent.click(toggle('View stock'))
    expect(toggle('View stock').checked).toBe(false)
    one.settle(failure)
    expect((await screen.findByRole('alert')).textContent).toContain(text)
    expect(toggle('View stock').checked).toBe(true)
  })

  it('applies every role once after the confirmation, and a failed removal of all restores them', async () => {
    const all = vi.fn().mockResolvedValueOnce(undefined).mockRejectedValueOnce(Object.assign(new Error(''), { kind: 'network', status: 0 }))
    render(<RolePanel ownerName="Ann Okafor" catalogue={catalogue} assigned={[12]} calls={{ setOne: vi.fn(), setAll: all }} />)
    fireEvent.click(screen.getByRole('button', { name: 'Apply All Roles' }))
    expect(asRead(screen.getByRole('alertdialog').textContent)).toContain('Apply all available roles to Ann Okafor?')
    fireEvent.click(screen.getByRole('button', { name: 'Confirm' }))
    await waitFor(() => { expect(all).toHaveBeenCalledWith([12, 49, 15]) })
    await waitFor(() => { expect(toggle('Refund without approval').checked).toBe(true) })

    fireEvent.click(screen.getByRole('button', { name: 'Remove All Roles' }))
    expect(asRead(screen.getByRole('alertdialog').textContent)).toContain('Remove all assigned roles from Ann Okafor?')
    fireEvent.click(screen.getByRole('button', { name: 'Confirm' }))
    expect(await screen.findByText('Could not update all roles.')).toBeTruthy()
    expect(all).toHaveBeenLastCalledWith([])
    expect(toggle('View stock').checked).toBe(true)
    expect(toggle('Refund sales').checked).toBe(true)
  })
})
