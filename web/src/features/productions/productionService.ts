import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { members } from '../../platform/api/memberNames.ts'
import { operationValue, readNumber } from '../../shared/inventoryOperations/operationReplies.ts'

// The business service's product formulas and production batches. It issues
// the materials, records the output and values it; the page plans and asks.

const Label = 'Production'

const num = z.unknown().optional().transform((value) => readNumber(value) ?? 0)
const numOrNull = z.unknown().optional().transform(readNumber)
const text = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
const textOrNull = z.unknown().optional().transform((value) => (typeof value === 'string' && value !== '' ? value : null))
const flag = z.unknown().optional().transform((value) => value === true)

// A list reply is its `data`, else its `result`, else the reply itself.
const listOf = <Row extends z.ZodType>(row: Row) => z.preprocess(operationValue, z.array(row).catch([]))
const oneOf = <Row extends z.ZodType>(row: Row) => z.preprocess(operationValue, row)

export const Candidate = members({ productId: num, code: text, description: text, unit: text })
export type Candidate = z.infer<typeof Candidate>

export const FormulaMaterial = members({ productId: num, code: text, description: text, unit: text, quantity: num })
export type FormulaMaterial = z.infer<typeof FormulaMaterial>

export const ProductFormula = members({ productId: num, code: text, description: text, unit: text, outputQuantity: num, materials: z.array(FormulaMaterial).catch([]).default([]) })
export type ProductFormula = z.infer<typeof ProductFormula>

export const BatchItem = members({ id: num, isOutput: flag, code: text, description: text, unit: text, plannedQuantity: num, actualQuantity: numOrNull })
export type BatchItem = z.infer<typeof BatchItem>

export const ProductionBatch = members({
  id: num,
  batchNo: text,
  description: text,
  date: textOrNull,
  statusId: num,
  status: text,
  yield: numOrNull,
  startDate: textOrNull,
  endDate: textOrNull,
  items: z.array(BatchItem).catch([]).default([]),
})
export type ProductionBatch = z.infer<typeof ProductionBatch>

export interface FormulaBody {
  productId: number
  outputQuantity: number
  materials: { productId: number; quantity: number }[]
}

export interface NewBatch {
  formulaId: number
  quantity: number
  description: string | null
}

export interface StartBody {
  storeId: number
}

export interface FinaliseBody {
  storeId: number
  outputs: { productionStockId: number; quantity: number }[]
}

const part = (id: number): string => encodeURIComponent(String(id))

export const ProductionService = {
  getFormulas: endpoint({ method: 'GET', path: '/production/formulas', reply: listOf(ProductFormula), label: Label }),
  getFormula: endpoint({ method: 'GET', path: (productId: number) => `/production/formulas/${part(productId)}`, reply: oneOf(ProductFormula), label: Label }),
  getProducibleProducts: endpoint({ method: 'GET', path: '/production/formulas/products', reply: listOf(Candidate), label: Label }),
  getRawMaterials: endpoint({ method: 'GET', path: '/production/formulas/materials', reply: listOf(Candidate), label: Label }),
  saveFormula: endpoint({ method: 'PUT', safety: 'plain', path: '/production/formulas', reply: Acknowledged, label: Label }),
  deleteFormula: endpoint({ method: 'DELETE', safety: 'plain', path: (productId: number) => `/production/formulas/${part(productId)}`, reply: Acknowledged, label: Label }),
  getProductions: endpoint({ method: 'GET', path: '/production', reply: listOf(ProductionBatch), label: Label }),
  getProduction: endpoint({ method: 'GET', path: (id: number) => `/production/${part(id)}`, reply: oneOf(ProductionBatch), label: Label }),
  createProduction: endpoint({ method: 'POST', safety: { readBack: 'Production' }, path: '/production', reply: Acknowledged, label: Label }),
  startProduction: endpoint({ method: 'POST', safety: { readBack: 'Production' }, path: (id: number) => `/production/${part(id)}/start`, reply: Acknowledged, label: Label }),
  cancelProduction: endpoint({ method: 'POST', safety: { readBack: 'Production' }, path: (id: number) => `/production/${part(id)}/cancel`, reply: Acknowledged, label: Label }),
  finalizeProduction: endpoint({ method: 'POST', safety: { readBack: 'Production' }, path: (id: number) => `/production/${part(id)}/finalize`, reply: Acknowledged, label: Label }),
}
