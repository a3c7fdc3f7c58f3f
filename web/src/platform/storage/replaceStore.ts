import { openDatabase } from './databaseConnection.ts'
import type { StoreName } from './databaseSchema.ts'
import type { StoredRow } from './storedRow.ts'
import { transactionOutcome } from './transactionOutcome.ts'

export const ReplacementCancelledText = 'Store replacement was cancelled.'

export interface ReplacementLogs {
  clearFailed: string
  writeFailed: string
}

function loggedOnFailure(request: Promise<unknown>, line: string | undefined): Promise<unknown> {
  if (line === undefined) return request
  return request.catch((error: unknown) => {
    console.error(line, error)
    throw error
  })
}

// Clears the store and writes every row in one transaction, so a failure
// keeps the old content.
export async function replaceStore(store: StoreName, rows: readonly StoredRow[], logs?: ReplacementLogs): Promise<number> {
  const db = await openDatabase()
  const transaction = db.transaction(store, 'readwrite')
  const target = transaction.objectStore(store)
  await transactionOutcome(transaction, ReplacementCancelledText, (track) => {
    track(loggedOnFailure(target.clear(), logs?.clearFailed))
    for (const row of rows) track(loggedOnFailure(target.put(row), logs?.writeFailed))
  })
  return rows.length
}
