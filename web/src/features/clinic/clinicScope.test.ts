import { afterEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { currentScope, inScope } from './clinicScope.ts'

afterEach(() => {
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(1)
})

const moveOutlet = () => {
  BusinessContext.setCurrentOutletId(2)
}

describe('a clinic call bound to its scope', () => {
  it.each([
    { moved: 'before the send', before: moveOutlet, onReply: () => undefined, onRead: () => undefined, sends: 0 },
    { moved: 'while the reply was coming', before: () => undefined, onReply: moveOutlet, onRead: () => undefined, sends: 1 },
    { moved: 'while the reply was read', before: () => undefined, onReply: () => undefined, onRead: moveOutlet, sends: 1 },
  ])('fails when the outlet moved $moved', async ({ before, onReply, onRead, sends }) => {
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId(1)
    const opened = currentScope()
    const send = vi.fn(() => {
      onReply()
      return Promise.resolve({ rows: [1] })
    })
    before()
    await expect(
      inScope(opened, send, (reply) => {
        onRead()
        return reply.rows
      }),
    ).rejects.toThrow('The business or outlet changed. Reopen clinic workflows in the selected outlet.')
    expect(send).toHaveBeenCalledTimes(sends)
  })

  it('answers what it read while the business and outlet stay', async () => {
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId(1)
    await expect(inScope(currentScope(), () => Promise.resolve({ rows: [1] }), (reply) => reply.rows)).resolves.toEqual([1])
  })

  it('fails when the business moved, whatever the outlet', async () => {
    BusinessContext.setCurrentTenant('acme')
    const opened = currentScope()
    BusinessContext.setCurrentTenant('zenith')
    await expect(inScope(opened, () => Promise.resolve(1), (reply) => reply)).rejects.toThrow('The business or outlet changed.')
  })
})
