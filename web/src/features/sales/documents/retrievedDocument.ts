import { z } from 'zod'
import type { DocumentItem, FullDocument } from './savedDocument.ts'

const SavedReply = z.looseObject({ items: z.array(z.unknown()).catch([]) })

// The saved reply with only the lines chosen to retrieve, for the cart's reader.
export function retrievedReply(document: FullDocument, items: readonly DocumentItem[]): unknown {
  const keep = new Set(items.map((item) => item.index))
  const source = SavedReply.parse(document.source)
  return { ...source, items: source.items.filter((_item, index) => keep.has(index)) }
}
