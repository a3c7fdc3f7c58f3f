import { QueryClient } from '@tanstack/react-query'
import { describe, expect, it } from 'vitest'
import { keyFamily } from './keyFamily.ts'

describe('query key families', () => {
  it('invalidating the family reaches its lists and records, not another family', async () => {
    const devices = keyFamily('devices')
    const menu = keyFamily('menu')
    const client = new QueryClient()
    client.setQueryData(devices.list({ outlet: 1 }), 1)
    client.setQueryData(devices.detail('a'), 2)
    client.setQueryData(menu.all, 3)
    await client.invalidateQueries({ queryKey: devices.all })
    const stale = client.getQueryCache().getAll().filter((query) => query.isStale()).map((query) => query.queryKey)
    expect(stale).toEqual([devices.list({ outlet: 1 }), devices.detail('a')])
  })
})
