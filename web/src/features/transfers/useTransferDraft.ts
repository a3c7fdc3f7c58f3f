import { useCallback, useState } from 'react'
import { DocumentSource } from '../../shared/layaways/documentSource.ts'
import { deleteServerDraft } from '../../shared/stockDrafts/serverDrafts.ts'
import { useDraftSave } from '../../shared/stockDrafts/useDraftSave.ts'
import { holdsWork, keepTransferDraft, readTransferDraft, startTransferDraft, transferDraftBody, type TransferDraft } from './transferDraft.ts'
import { linesProblem } from './transferLine.ts'

// The wizard's hold on the transfer draft: every change is kept locally,
// "Save Pending" parks it on the service, and leaving or posting ends it.
export function useTransferDraft(key: string, taken: TransferDraft | null) {
  const [draft, setDraft] = useState<TransferDraft>(() => taken ?? readTransferDraft(key) ?? startTransferDraft())
  const check = useCallback(() => linesProblem(draft.items, draft.sourceStore?.id ?? null), [draft])
  const saver = useDraftSave({ source: DocumentSource.StoreTransfer, check })

  const change = useCallback(
    (update: (held: TransferDraft) => TransferDraft) => {
      setDraft((held) => {
        const next = update(held)
        keepTransferDraft(key, next)
        return next
      })
    },
    [key],
  )

  const save = async (): Promise<boolean> => {
    const result = await saver.save(transferDraftBody(draft))
    if (result.kind !== 'saved') return false
    if (result.id !== null) change((held) => ({ ...held, activePendingId: result.id }))
    return true
  }

  return {
    draft,
    change,
    holdsWork: holdsWork(draft),
    saver,
    save,
    saveAndLeave: async (): Promise<boolean> => {
      if ((await saver.save(transferDraftBody(draft))).kind !== 'saved') return false
      keepTransferDraft(key, null)
      return true
    },
    discard: async (): Promise<void> => {
      if (draft.activePendingId !== null) await deleteServerDraft(draft.activePendingId)
      keepTransferDraft(key, null)
      setDraft(startTransferDraft())
    },
    // Posted: the parked copy goes (a failure only reaches the console) and so does the local one.
    finish: async (): Promise<void> => {
      const parked = draft.activePendingId
      keepTransferDraft(key, null)
      setDraft(startTransferDraft())
      if (parked !== null) await deleteServerDraft(parked)
    },
  }
}
