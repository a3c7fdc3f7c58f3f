import type { ReportPage } from './reportPage.ts'

export const CompletePageSize = 10_000
export const InvalidCursorText = 'The report returned an invalid continuation cursor.'

export interface LoadProgress<Row> {
  items: readonly Row[]
  loadedCount: number
  totalCount: number | null
  hasMore: boolean
}

export type LoadResult<Row> = { status: 'done'; items: Row[]; totalCount: number | null } | { status: 'cancelled' }

// Follows the continuation cursor to the end; a cursor that is missing or
// comes back a second time would loop or skip rows, so it ends the load.
export async function loadAllPages<Row>(
  fetchPage: (cursor: string | null) => Promise<ReportPage<Row>>,
  options: { isCancelled?: () => boolean; onProgress?: (progress: LoadProgress<Row>) => void } = {},
): Promise<LoadResult<Row>> {
  const items: Row[] = []
  const seen = new Set<string>()
  let totalCount: number | null = null
  let cursor: string | null = null
  for (;;) {
    const page = await fetchPage(cursor)
    if (options.isCancelled?.()) return { status: 'cancelled' }
    items.push(...page.items)
    if (totalCount === null && page.totalCount !== null && Number.isFinite(page.totalCount)) totalCount = page.totalCount
    options.onProgress?.({ items, loadedCount: items.length, totalCount, hasMore: page.hasMore })
    if (!page.hasMore) return { status: 'done', items, totalCount }
    const next = page.nextCursor
    if (next === null || next === '' || seen.has(next)) throw new Error(InvalidCursorText)
    seen.add(next)
    cursor = next
  }
}
