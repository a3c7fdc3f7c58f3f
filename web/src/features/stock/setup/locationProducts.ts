import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'

// The product ids assigned to a location, from its list of entries.
export function assignedIds(rows: readonly OperationRow[]): number[] {
  return rows.map((row) => Number(row.productId ?? row.id)).filter(Number.isFinite)
}

// The products ticked at a location: those assigned when it loaded, with the
// user's ticks and unticks applied.
export function tickedIds(assigned: readonly number[], changes: ReadonlyMap<number, boolean>): number[] {
  const kept = assigned.filter((id) => changes.get(id) !== false)
  const added = [...changes].filter(([id, on]) => on && !assigned.includes(id)).map(([id]) => id)
  return [...new Set([...kept, ...added])]
}
