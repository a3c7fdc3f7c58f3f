import { afterEach, describe, expect, it } from 'vitest'
import { HostFailure, installFakeHost } from '../../test/fakeHost.ts'
import { OfflineRecoveryBridge } from './offlineRecoveryBridge.ts'

let remove: (() => void) | null = null
afterEach(() => {
  remove?.()
  remove = null
})

describe('OfflineRecoveryBridge', () => {
  it('passes the sale whole, reads the list and removes by id', async () => {
    const host = installFakeHost({
      quillmar_backup_offline_sale: () => null,
      quillmar_read_offline_sales: () => ({ sales: [{ id: 'O1-A', requestPayload: null }], unreadable: ['O2-B.tmp'] }),
      quillmar_remove_offline_backup: () => null,
    })
    remove = host.remove
    const sale = { id: 'O1-A', requestPayload: { items: [] } }
    await OfflineRecoveryBridge.save(sale)
    expect(await OfflineRecoveryBridge.load()).toEqual({ sales: [{ id: 'O1-A', requestPayload: null }], unreadable: ['O2-B.tmp'] })
    await OfflineRecoveryBridge.remove('O1-A')
    expect(host.calls).toEqual([
      { command: 'quillmar_backup_offline_sale', args: { sale } },
      { command: 'quillmar_read_offline_sales', args: {} },
      { command: 'quillmar_remove_offline_backup', args: { id: 'O1-A' } },
    ])
  })

  it("rejects with the host's text", async () => {
    remove = installFakeHost({
      quillmar_backup_offline_sale: () => {
        throw new HostFailure('No space left on device (os error 28)')
      },
    }).remove
    await expect(OfflineRecoveryBridge.save({ id: 'O1-A', requestPayload: {} })).rejects.toThrow('No space left on device (os error 28)')
  })

  it('calls nothing outside the desktop host', async () => {
    await OfflineRecoveryBridge.save({ id: 'O1-A' })
    await OfflineRecoveryBridge.remove('O1-A')
    expect(await OfflineRecoveryBridge.load()).toEqual({ sales: [], unreadable: [] })
  })
})
