import type { TagWithItems } from '../../../shared/customTags/tagRecords.ts'

export const toggledItem = (chosen: readonly number[], id: number): number[] => (chosen.includes(id) ? chosen.filter((entry) => entry !== id) : [...chosen, id])

// The chosen items' names for the filter's chip, in the attributes' order;
// an item no longer among them (deleted since) shows as its number.
export function chosenItemsText(tags: readonly TagWithItems[], chosen: readonly number[]): string {
  const items = tags.flatMap((tag) => tag.items)
  const known = items.filter((item) => chosen.includes(item.id)).map((item) => item.description)
  const unknown = chosen.filter((id) => !items.some((item) => item.id === id)).map((id) => `#${String(id)}`)
  return [...known, ...unknown].join(', ')
}
