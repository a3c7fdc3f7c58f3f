import { operationValue } from '../../../shared/inventoryOperations/operationReplies.ts'

export const BatchSizes = [100, 1000, 2000, 5000, 10000] as const
export const DefaultBatchSize = 1000

const countOf = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : Number(value) || 0)

// What a resolution answered, in the page's words.
export function resolutionText(reply: unknown): string {
  const value = operationValue(reply) as { resolved?: unknown; remaining?: unknown } | null
  const resolved = countOf(value?.resolved)
  const remaining = countOf(value?.remaining)
  return `${String(resolved)} FIFO margin records resolved${remaining > 0 ? `; ${String(remaining)} remain in this scope` : ''}.`
}
