import { z } from 'zod'
import { camelFirst, listFlag, number0, text } from '../wire/wireFields.ts'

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

// A tag with its items, as the filters and the pickers show it.
export interface TagWithItems extends CustomTag {
  items: TagItem[]
}

// The tags that have items, each with its own items in the order given.
export function tagsWithItems(tags: readonly CustomTag[], items: readonly TagItem[]): TagWithItems[] {
  return tags.map((tag) => ({ ...tag, items: items.filter((item) => item.tagId === tag.id) })).filter((tag) => tag.items.length > 0)
}
