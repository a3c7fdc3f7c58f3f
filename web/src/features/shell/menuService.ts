import { ApiError } from '../../platform/api/apiError.ts'
import { ApiResponseHandler, type ErrorResult } from '../../platform/api/responseHandler.ts'
import { AuthService } from '../../platform/auth/authService.ts'
import { settings } from '../../platform/config/settings.ts'
import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'
import { transformMenuItems, type MenuGroups } from './menuTransform.ts'

export const MenuCacheVersion = 'v15'

export type MenuResult = { success: true; menuGroups: MenuGroups } | ErrorResult | { success: false; message: string }

export async function getMenuItems(): Promise<MenuResult> {
  try {
    const response = await fetch(`${settings.apiBaseUrl}/user/menu`, {
      headers: { 'Content-Type': 'application/json', ...AuthService.getAuthenticatedHeaders() },
    })
    return { success: true, menuGroups: transformMenuItems(await ApiResponseHandler.handleResponse(response, 'Get Menu Items')) }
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
    return text ? (JSON.parse(text) as MenuGroups) : null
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
    const response = await fetch(`${settings.apiBaseUrl}/system/integration-test/status`, { headers: AuthService.getAuthenticatedHeaders() })
    const reply = (await ApiResponseHandler.handleResponse(response, 'Integration Test Status')) as { enabled?: unknown } | null
    return reply?.enabled === true
  } catch {
    return false
  }
}
