import type { MoneyPosting, PostingMode } from './moneyPosting.ts'
import type { DeclaredWrite } from '../../platform/api/endpoint.ts'
import { PostingWrites, TransactorAccountService } from './transactorAccountService.ts'

// One posting to a transactor, sent as a keyed write: its `uniqueReference`
// belongs to this body, so a changed amount never goes out under it.
// The endpoint a posting of this mode goes to, as it declares itself.
export const postingEndpoint = (mode: PostingMode): DeclaredWrite => (mode === 'ReceiveFrom' ? PostingWrites.receiveFrom : mode === 'PayTo' ? PostingWrites.payTo : PostingWrites.postTransaction)

export async function sendPosting(mode: PostingMode, transactorId: number, posting: MoneyPosting, signal?: AbortSignal): Promise<{ reply: unknown; uniqueReference: string }> {
  const reply =
    mode === 'ReceiveFrom'
      ? await TransactorAccountService.postReceiveFrom(transactorId, posting, signal)
      : mode === 'PayTo'
        ? await TransactorAccountService.postPayTo(transactorId, posting, signal)
        : await TransactorAccountService.postTransaction(transactorId, mode, posting, signal)
  return { reply, uniqueReference: posting.uniqueReference }
}
