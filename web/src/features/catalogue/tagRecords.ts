import { z } from 'zod'
import { camelFirst, listFlag, number0, text } from './wireRecord.ts'

// A custom tag ("attribute", such as Size or Colour) as the list gives it.
export interface CustomTag {
  id: number
  universalId: string
  description: string
  typeId: number
  multi: boolean
  itemCount: number
  productCount: number
}

export interface TagItem {
  id: number
  tagId: number
  description: string
  universalId: string
  productCount: number
}

export const CustomTagList = z.array(
  z.preprocess(camelFirst, z.object({ id: number0, universalId: text, description: text, typeId: number0, multi: listFlag, itemCount: number0, productCount: number0 })),
)

export const TagItemList = z.array(z.preprocess(camelFirst, z.object({ id: number0, tagId: number0, description: text, universalId: text, productCount: number0 })))

export interface CustomTagDetail {
  id: number
  universalId: string
  description: string
  typeId: number
  multi: boolean
  items: TagItem[]
}

export const CustomTagDetailRecord = z.preprocess(
  camelFirst,
  z.object({ id: number0, universalId: text, description: text, typeId: number0, multi: listFlag, items: TagItemList.catch([]) }),
)

// A tag with its items, as the filters and the pickers show it.
export interface TagWithItems extends CustomTag {
  items: TagItem[]
}

// The tags that have items, each with its own items in the order given.
export function tagsWithItems(tags: readonly CustomTag[], items: readonly TagItem[]): TagWithItems[] {
  return tags.map((tag) => ({ ...tag, items: items.filter((item) => item.tagId === tag.id) })).filter((tag) => tag.items.length > 0)
}

// Choosing items of one tag replaces that tag's items and keeps the others.
export function withTagItems(current: readonly number[], tag: TagWithItems, chosen: readonly number[]): number[] {
  const own = new Set(tag.items.map((item) => item.id))
  return [...current.filter((id) => !own.has(id)), ...chosen.filter((id) => own.has(id))]
}

// The values typed one a line (or separated by commas), blanks dropped.
export const attributeValues = (text: string): string[] =>
  text
    .split(/[\n,]/)
    .map((value) => value.trim())
    .filter((value) => value !== '')
