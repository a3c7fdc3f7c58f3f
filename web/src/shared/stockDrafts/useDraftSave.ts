import { useCallback, useEffect, useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../platform/api/describeError.ts'
import { ChangedText, useWrite, type WriteResult } from '../attemptKeys/index.ts'
import type { DocumentSource } from '../layaways/documentSource.ts'
import { LayawayClient, SaveLayaway, type LayawayBody } from '../layaways/layawayClient.ts'
import { savedDraftId, stockDraftKeys } from './serverDrafts.ts'

export const DraftSavedMs = 3500
export const DraftSaveFailedText = 'Failed to save draft.'

export const draftSavedText = (code: string | null): string => `Draft saved${code ? ` (${code})` : ''}.`

export type DraftSaveResult = { kind: 'saved'; id: number | null } | { kind: 'refused' } | { kind: 'held' } | { kind: 'ignored' }

type Saved = Awaited<ReturnType<typeof LayawayClient.save>>

interface Options {
  source: DocumentSource
  // The first problem of the lines; nothing is saved while there is one.
  check: () => string | null
}

// "Save Pending": the lines are checked, then the draft is parked on the
// service under the key the service knows a saved document by, so a save
// that got no answer is sent again as the same one. One save at a time. The
// saved note stays for a few seconds; a failure keeps the local draft and
// says why.
export function useDraftSave({ source, check }: Options) {
  const client = useQueryClient()
  const [notice, setNotice] = useState<string | null>(null)
  const [problem, setProblem] = useState<string | null>(null)
  const write = useWrite<LayawayBody, Saved>({
    endpoint: SaveLayaway,
    kind: 'stock-draft',
    scope: String(source),
    send: (body) => LayawayClient.save(body, source),
    reload: () => client.invalidateQueries({ queryKey: stockDraftKeys.list(source) }),
  })

  useEffect(() => {
    if (notice === null) return
    const timer = setTimeout(() => { setNotice(null) }, DraftSavedMs)
    return () => { clearTimeout(timer) }
  }, [notice])

  const settle = useCallback(
    async (result: WriteResult<Saved>): Promise<DraftSaveResult> => {
      switch (result.kind) {
        case 'confirmed':
          setNotice(draftSavedText(result.result.code))
          return { kind: 'saved', id: await savedDraftId(result.result, source).catch(() => null) }
        case 'refused':
          setProblem(describeError(result.error, DraftSaveFailedText))
          return { kind: 'refused' }
        case 'changed':
          setProblem(ChangedText)
          return { kind: 'refused' }
        case 'busy':
          return { kind: 'ignored' }
        default:
          return { kind: 'held' }
      }
    },
    [source],
  )

  const { busy, submit, retry } = write
  const save = useCallback(
    async (body: LayawayBody): Promise<DraftSaveResult> => {
      if (busy) return { kind: 'ignored' }
      const found = check()
      setProblem(found)
      if (found !== null) return { kind: 'refused' }
      return settle(await submit(body))
    },
    [busy, check, settle, submit],
  )

  return {
    saving: busy,
    notice,
    problem,
    save,
    // The draft sent without an answer, sent again as it was.
    retry: useCallback(async () => settle(await retry()), [retry, settle]),
    write,
    dismiss: () => { setProblem(null) },
  }
}
