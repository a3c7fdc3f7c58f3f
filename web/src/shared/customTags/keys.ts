import { keyFamily } from '../../platform/query/keyFamily.ts'

// The product attributes (custom tags) and their items, wherever they are
// cached: the catalogue's pages and the stock list's filter.
export const tagKeys = {
  ...keyFamily('customTags'),
  items: () => ['customTags', 'items'] as const,
}
