// The catalogue's eligibility table: every product the terminal may sell, with
// the reference values that decide whether a local copy is still current. It
// must be exact; anything else is refused as incomplete.

export const IncompleteEligibilityText = 'The catalogue eligibility response was incomplete.'

export const EligibilityFields = ['Id', 'ManufacturerId', 'Manufacturer', 'CategoryId', 'Category', 'DepartmentId', 'Department', 'ImageFileName'] as const

export interface ReferenceValues {
  manufacturerId: number
  manufacturer: string
  categoryId: number
  category: string
  departmentId: number
  department: string
  imageFileName: string
}

export interface Eligibility {
  ids: string[]
  references: Map<string, ReferenceValues>
}

export class CatalogueError extends Error {
  constructor(
    message: string,
    readonly code?: string,
  ) {
    super(message)
  }
}

const ProductId = /^[01]-(0|[1-9]\d*)-\d+$/
const Reference = /^(0|[1-9]\d*)$/
const MaxReference = 2147483647

function reference(value: unknown): number | null {
  const text = typeof value === 'number' && Number.isInteger(value) ? String(value) : typeof value === 'string' ? value : null
  if (text === null || !Reference.test(text)) return null
  const number = Number(text)
  return number <= MaxReference ? number : null
}

const textOrNull = (value: unknown): value is string | null => value === null || typeof value === 'string'

function incomplete(): never {
  throw new CatalogueError(IncompleteEligibilityText)
}

export function readEligibility(reply: { success?: unknown; fields?: unknown; data?: unknown }): Eligibility {
  if (reply.success === false) incomplete()
  const { fields, data } = reply
  if (!Array.isArray(fields) || fields.length !== EligibilityFields.length || fields.some((field, i) => field !== EligibilityFields[i])) incomplete()
  if (!Array.isArray(data)) incomplete()
  const references = new Map<string, ReferenceValues>()
  for (const row of data as unknown[]) {
    if (!Array.isArray(row) || row.length !== EligibilityFields.length) incomplete()
    const [id, manufacturerId, manufacturer, categoryId, category, departmentId, department, imageFileName] = row as unknown[]
    if (typeof id !== 'string' || !ProductId.test(id) || references.has(id)) incomplete()
    const numbers = [reference(manufacturerId), reference(categoryId), reference(departmentId)]
    if (numbers.includes(null) || ![manufacturer, category, department, imageFileName].every(textOrNull)) incomplete()
    references.set(id, {
      manufacturerId: numbers[0] ?? 0,
      manufacturer: (manufacturer as string | null) ?? '',
      categoryId: numbers[1] ?? 0,
      category: (category as string | null) ?? '',
      departmentId: numbers[2] ?? 0,
      department: (department as string | null) ?? '',
      imageFileName: (imageFileName as string | null) ?? '',
    })
  }
  return { ids: [...references.keys()], references }
}

export function referencesDiffer(product: Partial<ReferenceValues>, wanted: ReferenceValues): boolean {
  return (Object.keys(wanted) as (keyof ReferenceValues)[]).some((name) => (product[name] ?? (typeof wanted[name] === 'number' ? 0 : '')) !== wanted[name])
}
