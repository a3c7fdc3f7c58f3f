import { z } from 'zod'
import { rebuildRows } from '../../platform/api/compressedRows.ts'
import { operationValue, type OperationRow } from '../inventoryOperations/operationReplies.ts'

// The catalogue's products (and its departments, categories and manufacturers)
// as a page picks from them. The service sends them as records, camelCase or
// PascalCase, or as a compressed set ({ fields, data }); each reads as
// `{ id, description, code }`.

const records = (value: unknown): Record<string, unknown>[] => {
  if (Array.isArray(value)) return value.filter((row): row is Record<string, unknown> => typeof row === 'object' && row !== null && !Array.isArray(row))
  if (typeof value === 'object' && value !== null && 'fields' in value && 'data' in value) return rebuildRows(value.fields, value.data)
  return []
}

const member = (row: Record<string, unknown>, names: readonly string[]): unknown => {
  const found = Object.keys(row).find((key) => names.includes(key.toLowerCase()))
  return found === undefined ? undefined : row[found]
}

export function catalogueRow(row: Record<string, unknown>): OperationRow | null {
  const id = member(row, ['id', 'productid', 'departmentid', 'categoryid', 'manufacturerid'])
  if (typeof id !== 'number' && (typeof id !== 'string' || id === '')) return null
  const description = member(row, ['description', 'name'])
  const code = member(row, ['code'])
  return { id, description: typeof description === 'string' ? description : String(id), ...(typeof code === 'string' ? { code } : {}) }
}

// The rows of a catalogue list reply, its envelope's `data` or the reply itself.
export const catalogueRowsOf = (reply: unknown): OperationRow[] => records(operationValue(reply)).map(catalogueRow).filter((row): row is OperationRow => row !== null)

// The reply of a catalogue list, read as its rows.
export const CatalogueRows = z.unknown().transform(catalogueRowsOf)
