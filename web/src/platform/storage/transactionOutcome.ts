import type { IDBPTransaction } from 'idb'

type WriteTransaction = IDBPTransaction<unknown, string[], 'readwrite'>

function abort(transaction: WriteTransaction): void {
  try {
    transaction.abort()
  } catch {
    // Already finished or aborted.
  }
}

// Runs the requests that `issue` starts and completes with the transaction.
// A request that throws while being issued (a row without its key) aborts the
// whole transaction, so nothing of it is kept. An abort without an error of
// its own fails with the caller's text. The requests are awaited together so
// that none of their rejections goes unhandled.
export async function transactionOutcome(
  transaction: WriteTransaction,
  abortedText: string,
  issue: () => readonly Promise<unknown>[],
): Promise<void> {
  let requests: readonly Promise<unknown>[]
  try {
    requests = issue()
  } catch (error) {
    abort(transaction)
    await transaction.done.catch(() => undefined)
    throw error
  }
  try {
    await Promise.all([...requests, transaction.done])
  } catch (error) {
    const own = transaction.error ?? (error instanceof Error && error.name !== 'AbortError' ? error : null)
    throw own ?? new Error(abortedText)
  }
}
