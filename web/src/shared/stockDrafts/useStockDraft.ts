import { useCallback, useState } from 'react'
import type { DocumentSource } from '../layaways/documentSource.ts'
import type { LayawayBody } from '../layaways/layawayClient.ts'
import { deleteServerDraft } from './serverDrafts.ts'
import { useDraftSave, type DraftSaveResult } from './useDraftSave.ts'

// What a wizard's draft needs: how it starts, is kept on this device, is
// parked on the service, and what stops it from being parked.
export interface DraftKind<D extends { activePendingId: number | null }> {
  source: DocumentSource
  start: () => D
  read: () => D | null
  // The local copy under the draft's stored name; null removes it.
  keep: (draft: D | null) => void
  holdsWork: (draft: D) => boolean
  body: (draft: D) => LayawayBody
  // The first problem of the lines; nothing is parked while there is one.
  problem: (draft: D) => string | null
  // What else this device holds for the draft, dropped when the draft ends.
  ended?: (draft: D) => void
}

// A wizard's hold on its draft: every change is kept locally, "Save Pending"
// parks it on the service, and leaving or posting ends it. The kind is read
// as a constant (made once, or memoised by what it is made of).
export function useStockDraft<D extends { activePendingId: number | null }>(kind: DraftKind<D>, taken: D | null = null) {
  const [draft, setDraft] = useState<D>(() => taken ?? kind.read() ?? kind.start())
  const check = useCallback(() => kind.problem(draft), [kind, draft])
  const saver = useDraftSave({ source: kind.source, check })

  const change = useCallback(
    (update: (held: D) => D) => {
      setDraft((held) => {
        const next = update(held)
        kind.keep(next)
        return next
      })
    },
    [kind],
  )

  // Parked: the draft now names its parked copy, so the next save overwrites it.
  const parked = (result: DraftSaveResult): boolean => {
    if (result.kind !== 'saved') return false
    if (result.id !== null) change((held) => ({ ...held, activePendingId: result.id }))
    return true
  }

  const forget = () => {
    kind.ended?.(draft)
    kind.keep(null)
    setDraft(kind.start())
  }

  return {
    draft,
    change,
    holdsWork: kind.holdsWork(draft),
    saver,
    savePending: async (): Promise<boolean> => parked(await saver.save(kind.body(draft))),
    // The parked copy that got no answer, sent again as it was.
    retrySave: async (): Promise<boolean> => parked(await saver.retry()),
    // "Save as Draft" on leaving: parked, then gone from this device.
    saveAndLeave: async (): Promise<boolean> => {
      if ((await saver.save(kind.body(draft))).kind !== 'saved') return false
      kind.keep(null)
      return true
    },
    discard: async (): Promise<void> => {
      if (draft.activePendingId !== null) await deleteServerDraft(draft.activePendingId)
      forget()
    },
    // The post is confirmed: the local copy goes before anything that follows
    // it, so a page closed meanwhile never offers the posted document again.
    release: (): void => { kind.keep(null) },
    // Posted: the local copy goes at once, so nothing of a posted document is
    // offered again on this device, then the parked one is deleted (false when
    // that failed, for the page to warn).
    finish: async (): Promise<boolean> => {
      const parked = draft.activePendingId
      forget()
      return parked === null || (await deleteServerDraft(parked))
    },
  }
}
