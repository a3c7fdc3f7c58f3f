import { z } from 'zod'
import { camelFirst, listFlag, number0, text } from './wireRecord.ts'
import { TagItemList, type TagItem, type TagWithItems } from '../../shared/customTags/tagRecords.ts'

export { TagItemList, tagsWithItems, type CustomTag, type TagItem, type TagWithItems } from '../../shared/customTags/tagRecords.ts'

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
