import { describe, expect, it } from 'vitest'
import { QueryClient, QueryObserver } from '@tanstack/react-query'
import { stockKeys } from '../../shared/stock/keys.ts'
import { bulkChanged, reloadCatalogue } from './productQueries.ts'

// A stock list on screen (observed) and one that is not.
function cached() {
  const client = new QueryClient()
  let fetched = 0
  const shown = stockKeys.list({ advance: false })
  const hidden = stockKeys.list({ advance: true })
  client.setQueryData(shown, 'before')
  client.setQueryData(hidden, 'before')
  const observer = new QueryObserver(client, { queryKey: shown, queryFn: () => { fetched += 1; return 'after' }, staleTime: Infinity })
  const stop = observer.subscribe(() => undefined)
  return { client, shown, hidden, fetched: () => fetched, stop }
}

describe('after a catalogue write', () => {
  it.each([
    ['a bulk write', bulkChanged, false],
    ['a single write', reloadCatalogue, true],
  ])('%s fetches the stock list on screen anew', async (_case, reload, keepsHidden) => {
    const { client, shown, hidden, fetched, stop } = cached()
    await reload(client)
    expect(fetched()).toBe(1)
    expect(client.getQueryData(shown)).toBe('after')
    // A merge moves stock: a bulk write leaves no stock figure from before in the cache.
    expect(client.getQueryData(hidden) !== undefined).toBe(keepsHidden)
    stop()
  })
})
