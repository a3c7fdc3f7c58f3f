import type { ReportRow } from '../services/reportPage.ts'

export const TransactionItemsFailedText = 'Unable to load transaction items'

// Breakdowns asked for at once, so a long list does not flood the service.
const AtOnce = 4

const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : [])

// The journals of the rows, each once.
export function journalIdsOf(rows: readonly unknown[]): number[] {
  const ids = rows.map((row) => (typeof row === 'object' && row !== null ? Number((row as ReportRow).journalId) : NaN))
  return [...new Set(ids.filter((id) => Number.isSafeInteger(id) && id > 0))]
}

// The raw line items of each journal, for the analyst's related data; a failure
// is said in the data instead, and the question still goes.
export async function journalItems(journalIds: readonly number[], breakdown: (journalId: number) => Promise<ReportRow>): Promise<Record<string, unknown>> {
  const items: Record<string, unknown[]> = {}
  try {
    for (let start = 0; start < journalIds.length; start += AtOnce) {
      const batch = journalIds.slice(start, start + AtOnce)
      const answers = await Promise.all(batch.map((journalId) => breakdown(journalId)))
      batch.forEach((journalId, index) => {
        const answer = answers[index]
        items[String(journalId)] = [...listOf(answer.salesItems), ...listOf(answer.stockItems), ...listOf(answer.expenseItems)]
      })
    }
  } catch {
    return { transactionItemsError: TransactionItemsFailedText }
  }
  return { transactionItems: items }
}
