import { quantityText } from '../../shared/format/formatters.ts'
import { amountText, requiredQuantity } from './formulaRules.ts'
import type { ProductFormula, ProductionBatch } from './productionService.ts'

export const BatchStatus = { pending: 0, inProgress: 1, complete: 2 } as const

const StatusNames: Record<number, string> = { 0: 'Pending', 1: 'InProgress', 2: 'Complete' }

// The service's status text, in words where a lower-case letter meets an
// upper-case one ("InProgress" is "In Progress"); by number when it sends none.
const statusWords = (batch: Pick<ProductionBatch, 'statusId' | 'status'>): string[] =>
  (batch.status || StatusNames[batch.statusId] || String(batch.statusId)).split(/(?<=[a-z])(?=[A-Z])/)

export const statusText = (batch: Pick<ProductionBatch, 'statusId' | 'status'>): string => statusWords(batch).join(' ')

// The badge's class: the same words, lower-cased.
export const statusClass = (batch: Pick<ProductionBatch, 'statusId' | 'status'>): string => statusWords(batch).join('-').toLowerCase().replace(/\s+/g, '-')

export const yieldText = (value: number | null): string => (value === null ? '—' : `${quantityText(value)}%`)

export function batchMatches(batch: ProductionBatch, search: string): boolean {
  const needle = search.trim().toLowerCase()
  if (needle === '') return true
  return [batch.batchNo, batch.description, statusText(batch)].some((value) => value.toLowerCase().includes(needle))
}

export function batchCounts(batches: readonly ProductionBatch[]): { pending: number; inProgress: number; complete: number } {
  const count = (statusId: number) => batches.filter((batch) => batch.statusId === statusId).length
  return { pending: count(BatchStatus.pending), inProgress: count(BatchStatus.inProgress), complete: count(BatchStatus.complete) }
}

// What a planned output needs of each material: four decimals at most, then its unit.
export const materialPlan = (formula: ProductFormula, plannedOutput: number): { productId: number; description: string; required: string }[] =>
  formula.materials.map((material) => ({
    productId: material.productId,
    description: material.description,
    required: amountText(requiredQuantity(material.quantity, plannedOutput, formula.outputQuantity), material.unit),
  }))
