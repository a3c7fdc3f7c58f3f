import { useCallback, useEffect, useRef, useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../platform/api/describeError.ts'
import type { DocumentSource } from '../layaways/documentSource.ts'
import { LayawayClient, type LayawayBody } from '../layaways/layawayClient.ts'
import { savedDraftId, stockDraftKeys } from './serverDrafts.ts'

export const DraftSavedMs = 3500
export const DraftSaveFailedText = 'Failed to save draft.'

export const draftSavedText = (code: string | null): string => `Draft saved${code ? ` (${code})` : ''}.`

export type DraftSaveResult = { kind: 'saved'; id: number | null } | { kind: 'refused' } | { kind: 'ignored' }

interface Options {
  source: DocumentSource
  // The first problem of the lines; nothing is saved while there is one.
  check: () => string | null
}

// "Save Pending": the lines are checked, then the draft is parked on the
// service; one save at a time. The saved note stays for a few seconds; a
// failure keeps the local draft and says why.
export function useDraftSave({ source, check }: Options) {
  const client = useQueryClient()
  const running = useRef(false)
  const [saving, setSaving] = useState(false)
  const [notice, setNotice] = useState<string | null>(null)
  const [problem, setProblem] = useState<string | null>(null)

  useEffect(() => {
    if (notice === null) return
    const timer = setTimeout(() => { setNotice(null) }, DraftSavedMs)
    return () => { clearTimeout(timer) }
  }, [notice])

  const save = useCallback(
    async (body: LayawayBody): Promise<DraftSaveResult> => {
      if (running.current) return { kind: 'ignored' }
      const found = check()
      setProblem(found)
      if (found !== null) return { kind: 'refused' }
      running.current = true
      setSaving(true)
      try {
        const reply = await LayawayClient.save(body, source)
        const id = await savedDraftId(reply, source).catch(() => null)
        setNotice(draftSavedText(reply.code))
        void client.invalidateQueries({ queryKey: stockDraftKeys.list(source) })
        return { kind: 'saved', id }
      } catch (error) {
        setProblem(describeError(error, DraftSaveFailedText))
        return { kind: 'refused' }
      } finally {
        running.current = false
        setSaving(false)
      }
    },
    [check, client, source],
  )

  return { saving, notice, problem, save, dismiss: () => { setProblem(null) } }
}
