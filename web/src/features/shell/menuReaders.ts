import { z } from 'zod'
import type { MenuEntry, MenuGroups, MenuItem } from './menuRecords.ts'

const Text = z.string().optional().catch(undefined)

// A menu item of another shape is kept without the fields it got wrong; one
// that is not an object has no section and is dropped with the rest.
export const MenuItemRecord = z
  .looseObject({
    id: z.union([z.number(), z.string()]).nullable().optional().catch(undefined),
    section: Text,
    group: Text,
    key: Text,
    label: Text,
    icon: Text,
    type: Text,
  })
  .catch({}) satisfies z.ZodType<MenuItem>

export const MenuItemList = z.array(MenuItemRecord)

const Entry = z.looseObject({
  id: z.string(),
  title: z.string(),
  description: z.string(),
  icon: z.string(),
  url: z.string().optional(),
  accessRequired: z.string(),
  isEnabled: z.boolean(),
  sortOrder: z.number(),
}) satisfies z.ZodType<MenuEntry>

// The cached menu groups; a cache of another shape counts as none.
export const CachedMenu = z
  .object({ administrative: z.array(Entry), operations: z.array(Entry), sales: z.array(Entry), reporting: z.array(Entry) })
  .nullable()
  .catch(null) satisfies z.ZodType<MenuGroups | null>

export const IntegrationTestStatus = z
  .looseObject({ enabled: z.unknown().optional() })
  .nullable()
  .catch(null)
  .transform((reply) => reply?.enabled === true)
