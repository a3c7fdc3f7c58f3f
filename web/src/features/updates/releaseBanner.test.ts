import { describe, expect, it } from 'vitest'
import { PendingSalesText, type UpdateResult } from './desktopUpdateService.ts'
import { updateStatusText } from './updateStatusText.ts'
import { afterUpdate, UpdaterFailedText } from './useUpdateAction.ts'

describe('after the update flow', () => {
  it.each<{ name: string; result: UpdateResult; error: string; openLink: boolean }>([
    { name: 'an update', result: { updated: true, version: '2.1.0' }, error: '', openLink: false },
    { name: 'a failure with its message', result: { updated: false, reason: 'failed', error: 'signature mismatch' }, error: 'signature mismatch', openLink: true },
    { name: 'no update', result: { updated: false, reason: 'no-update' }, error: UpdaterFailedText, openLink: true },
    { name: 'pending sales keep the installer closed', result: { updated: false, reason: 'pending-sales', error: PendingSalesText }, error: PendingSalesText, openLink: false },
  ])('$name', ({ result, error, openLink }) => {
    expect(afterUpdate(result)).toEqual({ error, openLink })
  })

  it.each([
    { status: 'idle', percent: null, text: '' },
    { status: 'downloading', percent: null, text: 'Downloading update...' },
    { status: 'downloading', percent: 42, text: 'Downloading update... 42%' },
    { status: 'relaunching', percent: 100, text: 'Restarting Quillmar...' },
  ] as const)('shows $status at $percent as "$text"', ({ status, percent, text }) => {
    expect(updateStatusText(status, percent)).toBe(text)
  })
})
