import { Acknowledged } from '../api/acknowledged.ts'
import { ApiError } from '../api/apiError.ts'
import { endpoint } from '../api/endpoint.ts'
import { storedAccessToken } from '../api/requestIdentity.ts'
import { ApiResponseHandler, type ErrorResult } from '../api/responseHandler.ts'
import { SetupRestartEvent } from '../api/setupRestart.ts'
import { LocalStorageKey } from '../storage/storageKeys.ts'
import { TelemetryLogger } from '../telemetry/telemetryLogger.ts'
import { LoginReply, type User } from './authReaders.ts'
import { endSession, getAuthenticatedHeaders, handleTokenExpiration, removeSession } from './storedSession.ts'
import { detectClockSkew, hasRole, isTokenExpired, maskIdentifier, type SkewInfo } from './token.ts'

export type { User } from './authReaders.ts'
export { ClockSkewedEvent, TokenExpiredEvent } from './storedSession.ts'

export type LoginResult =
  | { success: true; user: User }
  | { success: false; passwordExpired: true; user: User }
  | { success: false; clockSkewed: true; skewInfo: SkewInfo }
  | { success: false; message: string }
  | { success: false; error: string | undefined; message: string; requiresDeviceSetup: true }
  | ErrorResult

export type SessionCheck = { valid: true; user: User } | { valid: false; clockSkewed?: true; skewInfo?: SkewInfo }

export const SessionExpiredText = 'Session expired. Please login again.'
export const DeviceNotRecognizedText = 'Device not recognized. Redirecting to device registration...'

function getStoredUser(): User | null {
  try {
    const text = localStorage.getItem(LocalStorageKey.user)
    return text ? (JSON.parse(text) as User) : null
  } catch {
    return null
  }
}

// Sign-in and the expired password's change are made as this device before
// anyone is signed in; the own password's change as the signed-in user.
const signIn = endpoint({ method: 'POST', safety: 'plain', path: '/login', reply: LoginReply, label: 'Login', access: 'signed-out' })
const changeExpired = endpoint({ method: 'POST', safety: 'plain', path: '/change-expired-password', reply: Acknowledged, label: 'Change Expired Password', access: 'signed-out' })
const changeOwn = endpoint({ method: 'POST', safety: 'plain', path: '/auth/change-password', reply: Acknowledged, label: 'Change Password' })

function loginFailure(error: unknown): LoginResult {
  if (!(error instanceof ApiError)) {
    return { success: false, message: error instanceof Error && error.message !== '' ? error.message : 'Network error occurred' }
  }
  return ApiResponseHandler.handleSpecificError(error, {
    onDeviceNotRegistered: (e) => {
      removeSession()
      return { success: false, error: e.errorCode, message: DeviceNotRecognizedText, requiresDeviceSetup: true }
    },
    onTokenExpired: (e) => {
      removeSession()
      return ApiResponseHandler.createErrorResponse(e)
    },
  }) as LoginResult
}

export const AuthService = {
  getStoredUser,
  getAccessToken: storedAccessToken,
  isTokenExpired: (token: string) => isTokenExpired(token),
  detectClockSkew: (token: string) => detectClockSkew(token),
  hasRole,
  // Permission names only label what a screen element stands for.
  hasAccess: (user: User | null): boolean => user !== null,

  async login({ identifier, password }: { identifier: string; password: string }): Promise<LoginResult> {
    const operationId = TelemetryLogger.createOperationId('login')
    const masked = maskIdentifier(identifier)
    TelemetryLogger.info('auth.login.started', 'Login attempt started', { operationId, identifier: masked })
    try {
      const user = (await signIn({ body: { username: identifier, password }, operationId }))?.user
      if (!user) {
        TelemetryLogger.error('auth.login.invalid-response', 'Login response did not contain a user', { operationId })
        return { success: false, message: 'Invalid response format' }
      }
      if (user.passwordStatus === 2 || user.passwordStatus === 'Expired') {
        TelemetryLogger.warning('auth.login.password-expired', 'Login requires a password change', { operationId })
        return { success: false, passwordExpired: true, user }
      }
      const skewInfo = detectClockSkew(user.token ?? '')
      if (skewInfo.isSkewed) {
        TelemetryLogger.warning('auth.login.clock-skew', 'Login blocked because the device clock is incorrect', { operationId })
        return { success: false, clockSkewed: true, skewInfo }
      }
      localStorage.removeItem(LocalStorageKey.menu)
      localStorage.setItem(LocalStorageKey.accessToken, user.token ?? '')
      localStorage.setItem(LocalStorageKey.user, JSON.stringify(user))
      TelemetryLogger.info('auth.login.succeeded', 'Login succeeded', { operationId, identifier: masked, userId: user.id ?? user.userId })
      return { success: true, user }
    } catch (error) {
      TelemetryLogger.error('auth.login.failed', 'Login failed', { operationId, error })
      console.error('Login error:', error)
      return loginFailure(error)
    }
  },

  changeExpiredPassword: (request: { username: string; currentPassword: string; newPassword: string }): Promise<unknown> => changeExpired({ body: request }),

  changePassword: (request: { currentPassword: string; newPassword: string; confirmNewPassword: string }): Promise<unknown> => changeOwn({ body: request }),

  logout: endSession,

  validateSession(): SessionCheck {
    try {
      const token = storedAccessToken()
      const user = getStoredUser()
      if (!token || !user) return { valid: false }
      if (isTokenExpired(token)) {
        const skewInfo = detectClockSkew(token)
        return skewInfo.isSkewed ? { valid: false, clockSkewed: true, skewInfo } : { valid: false }
      }
      return { valid: true, user }
    } catch (error) {
      console.error('Session validation error:', error)
      return { valid: false }
    }
  },

  getAuthenticatedHeaders,

  handleTokenExpiration,

  handleApiResponse(response: Response): Response {
    if (response.status !== 401) return response
    AuthService.handleTokenExpiration()
    throw new Error(SessionExpiredText)
  },
} as const

window.addEventListener(SetupRestartEvent, (event) => {
  const detail = (event as CustomEvent<{ level?: string; reason?: string; errorCode?: string } | null>).detail ?? {}
  console.info('AuthService: setup:restart event received:', { level: detail.level, reason: detail.reason, errorCode: detail.errorCode })
  if (detail.level === 'business') AuthService.logout()
})
