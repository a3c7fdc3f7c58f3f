import { quantityText } from '../../shared/format/formatters.ts'
import type { Candidate, FormulaBody, ProductFormula } from './productionService.ts'

// A material's need for a planned output: its recipe quantity scaled by how
// many recipes the output is. A recipe that yields nothing scales to nothing
// rather than to an infinite quantity.
export function requiredQuantity(materialQuantity: number, plannedOutput: number, outputQuantity: number): number {
  if (!(outputQuantity > 0)) return 0
  return materialQuantity * (plannedOutput / outputQuantity)
}

// A quantity with its unit: "3.75 Kg".
export const amountText = (quantity: number, unit: string): string => `${quantityText(quantity)} ${unit}`.trim()

export const candidateLabel = (candidate: Pick<Candidate, 'description' | 'code'>): string => `${candidate.description} · ${candidate.code}`

export const outputText = (formula: Pick<ProductFormula, 'outputQuantity' | 'unit'>): string => amountText(formula.outputQuantity, formula.unit)

export const materialsText = (formula: Pick<ProductFormula, 'materials'>): string =>
  formula.materials.map((material) => `${amountText(material.quantity, material.unit)} ${material.description}`).join(', ')

export function formulaMatches(formula: ProductFormula, search: string): boolean {
  const needle = search.trim().toLowerCase()
  if (needle === '') return true
  return [formula.code, formula.description, ...formula.materials.map((material) => material.description)].some((value) => value.toLowerCase().includes(needle))
}

export const distinctMaterials = (formulas: readonly ProductFormula[]): number => new Set(formulas.flatMap((formula) => formula.materials.map((material) => material.productId))).size

// The formula being edited: its product, its yield and its material lines.
export interface FormulaDraft {
  productId: number | null
  outputQuantity: number
  materials: { productId: number; code: string; description: string; unit: string; quantity: number }[]
}

export const newDraft = (): FormulaDraft => ({ productId: null, outputQuantity: 1, materials: [] })

export const draftOf = (formula: ProductFormula): FormulaDraft => ({
  productId: formula.productId,
  outputQuantity: formula.outputQuantity,
  materials: formula.materials.map((material) => ({ ...material })),
})

// A line is added only for a chosen material with a quantity above 0; a
// material already listed keeps its place and takes the new quantity.
export function withMaterial(draft: FormulaDraft, material: Candidate | undefined, quantity: number): FormulaDraft {
  if (material === undefined || !(quantity > 0)) return draft
  const line = { productId: material.productId, code: material.code, description: material.description, unit: material.unit, quantity }
  const listed = draft.materials.some((entry) => entry.productId === material.productId)
  return { ...draft, materials: listed ? draft.materials.map((entry) => (entry.productId === material.productId ? line : entry)) : [...draft.materials, line] }
}

export const withoutMaterial = (draft: FormulaDraft, productId: number): FormulaDraft => ({ ...draft, materials: draft.materials.filter((entry) => entry.productId !== productId) })

export const canSaveDraft = (draft: FormulaDraft): boolean => draft.productId !== null && draft.outputQuantity > 0 && draft.materials.length > 0

export function formulaBody(draft: FormulaDraft): FormulaBody | null {
  if (!canSaveDraft(draft) || draft.productId === null) return null
  return { productId: draft.productId, outputQuantity: draft.outputQuantity, materials: draft.materials.map((material) => ({ productId: material.productId, quantity: material.quantity })) }
}
