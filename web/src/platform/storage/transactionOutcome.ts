import type { IDBPTransaction } from 'idb'

type WriteTransaction = IDBPTransaction<unknown, string[], 'readwrite'>

function abort(transaction: WriteTransaction): void {
  try {
    transaction.abort()
  } catch {
    // Already finished or aborted.
  }
}

export type Track = (request: Promise<unknown>) => void

// Runs the requests that `issue` starts (each handed to `track` as it is
// made) and completes with the transaction. A request that throws while being
// issued (a row without its key) aborts the whole transaction, so nothing of
// it is kept. An abort without an error of its own fails with the caller's
// text. Every request is awaited so that none of their rejections goes unhandled.
export async function transactionOutcome(
  transaction: WriteTransaction,
  abortedText: string,
  issue: (track: Track) => void,
): Promise<void> {
  const requests: Promise<unknown>[] = []
  try {
    issue((request) => {
      requests.push(request)
    })
  } catch (error) {
    abort(transaction)
    await Promise.allSettled([...requests, transaction.done])
    throw error
  }
  try {
    await Promise.all([...requests, transaction.done])
  } catch (error) {
    const own = transaction.error ?? (error instanceof Error && error.name !== 'AbortError' ? error : null)
    throw own ?? new Error(abortedText)
  }
}
