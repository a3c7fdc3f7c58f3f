import { afterEach, describe, expect, it, vi } from 'vitest'
import { downloadNotice, listenForDownloads } from './hostDownloads.ts'

describe('the host download event', () => {
  it.each([
    [{ fileName: 'stock-summary (2).csv', folder: '/home/till/Downloads' }, { text: 'Saved stock-summary (2).csv in Downloads', saved: true }],
    [{ fileName: 'report.csv', error: 'report.csv could not be saved in Downloads.' }, { text: 'report.csv could not be saved in Downloads.', saved: false }],
    [{ fileName: 'report.csv' }, null],
    ['Saved', null],
    [undefined, null],
  ])('%j reads as %j', (payload, notice) => {
    expect(downloadNotice(payload)).toEqual(notice)
  })
})

describe('listenForDownloads', () => {
  afterEach(() => {
    delete (window as unknown as Record<string, unknown>).__QUILLMAR_INTERNALS__
  })

  it('listens for download://done in its window and hands on what it can read', async () => {
    const callbacks: ((event: unknown) => void)[] = []
    const invoke = vi.fn(() => Promise.resolve(7))
    Object.assign(window, {
      __QUILLMAR_INTERNALS__: {
        invoke,
        transformCallback: (callback: (event: unknown) => void) => callbacks.push(callback),
        unregisterCallback: vi.fn(),
      },
    })
    const notices: unknown[] = []
    const stop = await listenForDownloads((notice) => notices.push(notice))
    expect(invoke).toHaveBeenCalledWith('plugin:event|listen', { event: 'download://done', handler: 1 })
    callbacks[0]({ event: 'download://done', id: 7, payload: { fileName: 'a.pdf', folder: '/d' } })
    callbacks[0]({ event: 'download://done', id: 7, payload: { nothing: true } })
    expect(notices).toEqual([{ text: 'Saved a.pdf in Downloads', saved: true }])
    await stop()
    expect(invoke).toHaveBeenLastCalledWith('plugin:event|unlisten', { event: 'download://done', eventId: 7 })
  })
})
