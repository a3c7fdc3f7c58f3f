import type { IDBPTransaction } from 'idb'

// Completes with the transaction; an abort without an error of its own fails
// with the caller's text. The requests are awaited with it so that none of
// their rejections goes unhandled.
export async function transactionOutcome(
  transaction: IDBPTransaction<unknown, string[], 'readwrite'>,
  abortedText: string,
  requests: readonly Promise<unknown>[] = [],
): Promise<void> {
  try {
    await Promise.all([...requests, transaction.done])
  } catch (error) {
    const own = transaction.error ?? (error instanceof Error && error.name !== 'AbortError' ? error : null)
    throw own ?? new Error(abortedText)
  }
}
