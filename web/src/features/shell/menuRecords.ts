import type { SectionId } from '../../shared/menu/sections.ts'

// A menu item as the business service sends it, and the entries the sections show.
export interface MenuItem {
  id?: number | string | null
  section?: string
  group?: string
  key?: string
  label?: string
  icon?: string
  type?: string
}

export interface MenuEntry {
  id: string
  title: string
  description: string
  icon: string
  url?: string
  accessRequired: string
  isEnabled: boolean
  sortOrder: number
  key?: string
  group?: string
  section?: string
  type?: string
  hostOnly?: boolean
}

export type MenuGroups = Record<SectionId, MenuEntry[]>
