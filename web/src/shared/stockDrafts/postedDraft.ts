import { clearLocalDraft } from './localDraft.ts'
import { deleteServerDraft } from './serverDrafts.ts'

// After a post: the parked copy is deleted and the local draft cleared. The
// local draft goes even when the delete fails; the answer says whether the
// parked copy is gone.
export async function cleanUpPostedDraft(localKey: string, serverDraftId: number | null): Promise<boolean> {
  clearLocalDraft(localKey)
  return serverDraftId === null ? true : deleteServerDraft(serverDraftId)
}
