import { ApiClient } from '../../platform/api/apiClient.ts'
import { ApiError } from '../../platform/api/apiError.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { ApiResponseHandler, type ErrorResult } from '../../platform/api/responseHandler.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { transformMenuItems, type MenuGroups } from './menuTransform.ts'
import { CachedMenu, IntegrationTestStatus } from './menuReaders.ts'

export const MenuCacheVersion = 'v15'

export type MenuResult = { success: true; menuGroups: MenuGroups } | ErrorResult | { success: false; message: string }

export async function getMenuItems(): Promise<MenuResult> {
  try {
    const reply = await ApiClient.get('/user/menu', { ...signedIn(), reply: 'body', label: 'Get Menu Items' })
    return { success: true, menuGroups: transformMenuItems(reply.data) }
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
    const reply = await ApiClient.get('/system/integration-test/status', { ...signedIn(), reply: 'body', label: 'Integration Test Status' })
    return readReply(IntegrationTestStatus, reply.data, 'Integration Test Status')
  } catch {
    return false
  }
}
