import type { ApiError } from './apiError.ts'
import { ErrorCodes } from './errorCodes.ts'

export const SetupRestartEvent = 'setup:restart'

// Four of the service's codes mean the device's set-up no longer holds: set-up
// restarts at the level the code names before the caller sees the error.
export function restartSetupWhenNeeded(error: ApiError): void {
  const entry: { resets?: string } | undefined = error.errorCode ? ErrorCodes[error.errorCode] : undefined
  const level = entry?.resets
  if (!level) return
  console.warn('Tenant gate error detected:', { errorCode: error.errorCode, status: error.status, recoveryLevel: level })
  console.warn(`Dispatching setup:restart (level=${level})`)
  window.dispatchEvent(
    new CustomEvent(SetupRestartEvent, {
      detail: { level, reason: error.getUserMessage(), errorCode: error.errorCode, title: error.title },
    }),
  )
}
