import { queryOptions } from '@tanstack/react-query'
import { cachedMenu, cacheMenu, getMenuItems, integrationTestsEnabled } from './menuService.ts'
import type { MenuGroups } from './menuRecords.ts'
import { integrationTestKeys, menuKeys } from './queryKeys.ts'

async function loadMenu(): Promise<MenuGroups | null> {
  const cached = cachedMenu()
  if (cached) return cached
  try {
    const result = await getMenuItems()
    if (result.success) {
      cacheMenu(result.menuGroups)
      return result.menuGroups
    }
    console.warn('HomePage: Menu API response was not successful:', result)
  } catch (error) {
    console.error('HomePage: Failed to load menu items:', error)
  }
  return null
}

// The query options of the home page's reads, each read once.
export const MenuQueries = {
  // Keyed by the token: each sign-in loads its own menu once.
  menu: (accessToken: string | null) => queryOptions({ queryKey: menuKeys.detail(accessToken), queryFn: loadMenu, staleTime: Infinity }),
  integrationTests: () => queryOptions({ queryKey: integrationTestKeys.all, queryFn: integrationTestsEnabled, staleTime: Infinity }),
}
