import type { LoginResult } from '../../platform/auth/authService.ts'

// The message the sign-in form shows for a failed sign-in.
export function failedSignInText(result: Exclude<LoginResult, { success: true }>): string {
  if ('requiresDeviceSetup' in result) return 'Device registration required. Please complete the setup process.'
  if ('error' in result && typeof result.error === 'object') {
    console.error('Login error details:', { code: result.error.code, category: result.error.category, traceId: result.error.traceId })
    return result.error.message || 'Login failed'
  }
  return 'message' in result && result.message ? result.message : 'Login failed'
}
