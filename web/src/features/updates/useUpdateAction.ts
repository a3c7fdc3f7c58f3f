import { useState } from 'react'
import type { VersionState } from '../../platform/version/versionState.ts'
import type { UpdateResult } from './desktopUpdateService.ts'
import { openExternalLink } from './externalLink.ts'
import { getUpdateAction } from './updateAction.ts'
import type { BannerStatus } from './updateStatusText.ts'

export const UpdaterFailedText = 'The updater could not download or install this release.'

// What a finished update flow leaves to the user: its error, and whether the
// installer link is still worth offering.
export function afterUpdate(result: UpdateResult): { error: string; openLink: boolean } {
  if (result.updated) return { error: '', openLink: false }
  if (result.reason === 'failed') return { error: result.error ?? UpdaterFailedText, openLink: true }
  // An installer would bypass the refusal: the pending sales must be uploaded first.
  if (result.reason === 'pending-sales') return { error: result.error ?? UpdaterFailedText, openLink: false }
  return { error: UpdaterFailedText, openLink: true }
}

export function useUpdateAction(state: VersionState, downloadBase: string) {
  const [status, setStatus] = useState<BannerStatus>('idle')
  const [percent, setPercent] = useState<number | null>(null)
  const [error, setError] = useState('')
  const action = getUpdateAction(state, downloadBase)

  const run = async (): Promise<void> => {
    setError('')
    setPercent(null)
    if (action.action) {
      const result = await action.action({
        onStatus: setStatus,
        onProgress: (progress) => {
          setPercent(progress.percent)
        },
      })
      if (result === undefined) return
      const outcome = afterUpdate(result)
      setError(outcome.error)
      if (!outcome.openLink || action.url === '') return
    }
    if (action.url !== '') {
      await openExternalLink(action.url)
      return
    }
    window.location.reload()
  }

  return { label: action.label, status, percent, error, run }
}
