import { z } from 'zod'
import { ApiError } from '../../platform/api/apiError.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { ApiResponseHandler, type ErrorResult } from '../../platform/api/responseHandler.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import type { MenuGroups } from './menuRecords.ts'
import { transformMenuItems } from './menuTransform.ts'
import { CachedMenu, IntegrationTestStatus } from './menuReaders.ts'

export const MenuCacheVersion = 'v15'

const getMenu = endpoint({ method: 'GET', path: '/user/menu', reply: z.unknown().transform(transformMenuItems), label: 'Get Menu Items' })
const getIntegrationTestStatus = endpoint({ method: 'GET', path: '/system/integration-test/status', reply: IntegrationTestStatus, label: 'Integration Test Status' })

export type MenuResult = { success: true; menuGroups: MenuGroups } | ErrorResult | { success: false; message: string }

export async function getMenuItems(): Promise<MenuResult> {
  try {
    return { success: true, menuGroups: await getMenu() }
  } catch (error) {
    console.error('Error fetching menu items:', error)
    if (!(error instanceof ApiError)) {
      return { success: false, message: error instanceof Error && error.message !== '' ? error.message : 'Failed to load menu items' }
    }
    if (error.errorCode === 'Quillmar.Auth.TokenExpired') {
      localStorage.removeItem(LocalStorageKey.accessToken)
      localStorage.removeItem(LocalStorageKey.user)
    }
    return ApiResponseHandler.createErrorResponse(error)
  }
}

export function cachedMenu(): MenuGroups | null {
  try {
    if (localStorage.getItem(LocalStorageKey.menuVersion) !== MenuCacheVersion) {
      localStorage.removeItem(LocalStorageKey.menu)
      return null
    }
    const text = localStorage.getItem(LocalStorageKey.menu)
    return text ? CachedMenu.parse(JSON.parse(text)) : null
  } catch {
    return null
  }
}

export function cacheMenu(groups: MenuGroups): void {
  localStorage.setItem(LocalStorageKey.menu, JSON.stringify(groups))
  localStorage.setItem(LocalStorageKey.menuVersion, MenuCacheVersion)
}

export async function integrationTestsEnabled(): Promise<boolean> {
  try {
    return await getIntegrationTestStatus()
  } catch {
    return false
  }
}
