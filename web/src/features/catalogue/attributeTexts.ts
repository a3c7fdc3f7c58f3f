import type { CustomTag } from './tagRecords.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

const products = (count: number) => `${String(count)} product${count === 1 ? '' : 's'}`

// What a removal does to the products that carry the attribute or item.
const removedFrom = (count: number) => (count > 0 ? ` This will remove it from ${products(count)}.` : '')

export const deleteTagQuestion = (name: string, productCount: number) => `Delete attribute "${isolatedText(name)}" and all its items?${removedFrom(productCount)}`

export const deleteItemQuestion = (name: string, productCount: number) => `Delete "${isolatedText(name)}"?${removedFrom(productCount)}`

// Asked only when products carry the item.
export const renameItemQuestion = (from: string, to: string, productCount: number) => `Rename "${isolatedText(from)}" to "${isolatedText(to)}"? This will update the name on ${products(productCount)}.`

export const tagTypeText = (multi: boolean) => (multi ? 'Multi-Select' : 'Single-Select')

export function tagCounts(tags: readonly CustomTag[]) {
  const multi = tags.filter((tag) => tag.multi).length
  return { total: tags.length, multi, single: tags.length - multi }
}

// Case-insensitive, over the name and the universal id.
export function searchTags(tags: readonly CustomTag[], search: string): CustomTag[] {
  const needle = search.trim().toLowerCase()
  return needle === '' ? [...tags] : tags.filter((tag) => `${tag.description} ${tag.universalId}`.toLowerCase().includes(needle))
}
