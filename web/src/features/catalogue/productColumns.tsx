import type { ReactNode } from 'react'
import { JoinedTexts } from '../../kit/JoinedTexts.tsx'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { readJson, writeJson } from './storedChoice.ts'
import type { CatalogueRow } from './productList.ts'

// The optional columns of the list, remembered between visits.
export const OptionalColumns = [
  { key: 'code', label: 'Code' },
  { key: 'brand', label: 'Brand' },
  { key: 'genericName', label: 'Generic Name' },
  { key: 'unit', label: 'Unit' },
  { key: 'markup', label: 'Markup %' },
  { key: 'margin', label: 'Margin %' },
  { key: 'profit', label: 'Profit' },
  { key: 'tags', label: 'Tags' },
  { key: 'validity', label: 'Validity' },
  { key: 'lastDate', label: 'Last Used' },
  { key: 'hasProductDetails', label: 'Product Details' },
] as const

export type OptionalColumnKey = (typeof OptionalColumns)[number]['key']

const Missing = '—'

const shown = (value: string | number | null | undefined, suffix = ''): string => (value === null || value === undefined || value === '' ? Missing : `${String(value)}${suffix}`)

// The cell of an optional column; brand rows have none of these values.
export function optionalCell(row: CatalogueRow, key: OptionalColumnKey, money: (amount: number) => string): ReactNode {
  if (row.kind === 'brand') return key === 'brand' ? row.description : Missing
  switch (key) {
    case 'markup':
      return `${String(row.markup)}%`
    case 'margin':
      return `${String(row.margin)}%`
    case 'profit':
      return money(row.profit)
    case 'tags': {
      const tags = row.tags.split(',').map((tag) => tag.trim()).filter(Boolean)
      return tags.length === 0 ? Missing : <JoinedTexts texts={tags} separator=", " />
    }
    case 'validity':
      return shown(row.validity, 'd')
    case 'hasProductDetails':
      return row.hasProductDetails ? 'Yes' : Missing
    default:
      return shown(row[key])
  }
}

const VisibleColumnsKey = LocalStorageKey.productsVisibleColumns

export const readVisibleColumns = (): OptionalColumnKey[] => {
  const stored = readJson(VisibleColumnsKey)
  const known = new Set<string>(OptionalColumns.map((column) => column.key))
  return Array.isArray(stored) ? stored.filter((key): key is OptionalColumnKey => typeof key === 'string' && known.has(key)) : []
}

export const writeVisibleColumns = (keys: readonly OptionalColumnKey[]): void => {
  writeJson(VisibleColumnsKey, keys)
}
