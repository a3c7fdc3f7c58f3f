import { describe, expect, it } from 'vitest'
import { canSaveDocument, loadedDocumentOf, type DocumentLoad } from './loadedDocument.ts'

const defaults = () => ({ bands: [] as number[] })

describe('the loaded-document guard', () => {
  it.each<{ name: string; load: DocumentLoad<{ bands: number[] }>; state: string; saves: boolean; document?: unknown; fromDefaults?: boolean }>([
    { name: 'while loading', load: { status: 'pending' }, state: 'loading', saves: false },
    { name: 'after a failed load', load: { status: 'error', error: new Error('offline') }, state: 'failed', saves: false },
    { name: 'after a load that found nothing', load: { status: 'success', data: null }, state: 'loaded', saves: true, document: { bands: [] }, fromDefaults: true },
    { name: 'after an empty reply', load: { status: 'success' }, state: 'loaded', saves: true, document: { bands: [] }, fromDefaults: true },
    { name: 'after a loaded document', load: { status: 'success', data: { bands: [3] } }, state: 'loaded', saves: true, document: { bands: [3] }, fromDefaults: false },
  ])('$name: $state, saving allowed $saves', ({ load, state, saves, document, fromDefaults }) => {
    const loaded = loadedDocumentOf(load, defaults)
    expect(loaded.state).toBe(state)
    expect(canSaveDocument(loaded)).toBe(saves)
    if (loaded.state === 'loaded') expect(loaded).toEqual({ state, document, fromDefaults })
  })
})
