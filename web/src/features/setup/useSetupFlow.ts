import { useCallback, useEffect, useRef, useState } from 'react'
import { saysSomething, UnexpectedErrorText } from '../../platform/api/apiError.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { SetupRestartEvent } from '../../platform/api/setupRestart.ts'
import { transportFailureOf } from '../../platform/api/transportFailure.ts'
import { BusinessService } from '../../platform/business/businessService.ts'
import { SetupDiagnostics } from '../../platform/business/setupDiagnostics.ts'
import { setupDeviceAndOutlet, type SetupResult } from '../../platform/business/setupFlow.ts'
import { hydrateCurrentStore } from './restoreStore.ts'
import { withTimeLimit } from './withTimeLimit.ts'

export type GateState = 'initializing' | 'needs-tenant' | 'needs-outlet' | 'needs-device-registration' | 'error' | 'complete'

export const SetupLimitMs = 25_000
export const RestoreLimitMs = 8_000

export interface GateView {
  state: GateState
  result: SetupResult | null
  error: string
  snapshot: unknown
}

const timedSetup = (): Promise<SetupResult> => withTimeLimit(setupDeviceAndOutlet(), SetupLimitMs, 'Setup is taking too long. Please retry setup.')

async function restoreStore(): Promise<void> {
  try {
    await withTimeLimit(hydrateCurrentStore(), RestoreLimitMs, 'Store restore is taking too long.')
  } catch (error) {
    console.warn('SetupGate: Store restore skipped:', error)
  }
}

async function snapshot(): Promise<unknown> {
  try {
    return SetupDiagnostics.getSnapshot(await BusinessService.getSetupInfo())
  } catch (error) {
    return { error: error instanceof Error && error.message ? error.message : 'Unable to read setup diagnostics' }
  }
}

function failureText(result: SetupResult, fallback: string): string {
  const record = result as { message?: unknown; error?: unknown }
  // A pass that failed on the network carries the engine's words as its message.
  if (transportFailureOf(record.error) !== null) return describeError(record.error)
  if (typeof record.message === 'string') return record.message
  if (typeof record.error === 'string') return record.error
  // A refusal of the service's comes as its error result: say why the business
  // could not be set up rather than only that it could not.
  const refusal = typeof record.error === 'object' && record.error !== null ? (record.error as { message?: unknown }).message : undefined
  return saysSomething(refusal) && refusal !== UnexpectedErrorText ? refusal : fallback
}

// The set-up gate's state machine. Each pass carries a number: only the
// newest pass may change the screen, so a slow older one cannot overwrite it.
export function useSetupFlow() {
  const [view, setView] = useState<GateView>({ state: 'initializing', result: null, error: '', snapshot: null })
  const [processing, setProcessing] = useState(false)
  const latest = useRef(0)

  const begin = (): ((patch: Partial<GateView>) => void) => {
    latest.current += 1
    const pass = latest.current
    return (patch) => {
      if (pass === latest.current) setView((current) => ({ ...current, ...patch }))
    }
  }

  const failWith = async (show: (patch: Partial<GateView>) => void, error: string): Promise<void> => {
    show({ state: 'error', error, snapshot: await snapshot() })
  }

  const runFlow = useCallback(async () => {
    const show = begin()
    show({ state: 'initializing', error: '', snapshot: null })
    try {
      const result = await timedSetup()
      if (result.status === 'complete') {
        await restoreStore()
        show({ state: 'complete', result })
      } else if (result.status === 'needs-tenant' || result.status === 'needs-outlet' || result.status === 'needs-device-registration') {
        show({ state: result.status, result })
      } else {
        await failWith(show, failureText(result, 'Setup failed'))
      }
    } catch (error) {
      console.error('Setup initialization error:', error)
      await failWith(show, describeError(error, 'Failed to initialize setup'))
    }
  }, [])

  // After a choice: the next pass decides between completion, registration and failure.
  const continueAfter = useCallback(async (fallback: string, allowRegistration: boolean) => {
    const show = begin()
    const result = await timedSetup()
    if (result.status === 'complete') {
      await restoreStore()
      show({ state: 'complete', result })
    } else if (allowRegistration && result.status === 'needs-device-registration') {
      show({ state: 'needs-device-registration', result })
    } else {
      await failWith(show, failureText(result, fallback))
    }
  }, [])

  const chooseOutlet = useCallback(
    async (outletId: string) => {
      setProcessing(true)
      try {
        await BusinessService.setSelectedOutletId(outletId)
        await BusinessService.clearCachedBusinessInfo()
        BusinessContext.setCurrentOutletId(outletId)
        await continueAfter('Setup failed after outlet selection', true)
      } catch (error) {
        console.error('Outlet selection error:', error)
        await failWith(begin(), describeError(error, 'Failed to complete outlet selection'))
      } finally {
        setProcessing(false)
      }
    },
    [continueAfter],
  )

  // A failed registration is handed back to the dialog.
  const register = useCallback(
    async (deviceId: string, name: string, username: string | null, password: string | null, otp: string | null) => {
      setProcessing(true)
      try {
        await BusinessService.registerDevice(deviceId, name, username, password, otp)
        await continueAfter('Setup failed after device registration', false)
      } catch (error) {
        console.error('Device registration error:', error)
        throw error
      } finally {
        setProcessing(false)
      }
    },
    [continueAfter],
  )

  useEffect(() => {
    const start = async (): Promise<void> => {
      const address = new URL(location.href)
      if (address.searchParams.get('clear') === 'true') {
        console.info('SetupGate: Clearing all setup data due to URL parameter')
        await BusinessService.clearAllSetupData()
        history.replaceState(null, '', address.pathname)
      }
      await runFlow()
    }
    void start()
    const onRestart = (event: Event): void => {
      const detail = (event as CustomEvent<{ level?: string; errorCode?: string } | null>).detail
      console.info('SetupGate: Received setup:restart event', { level: detail?.level, errorCode: detail?.errorCode })
      void BusinessService.clearSetupAtLevel(detail?.level ?? 'business').then(runFlow)
    }
    window.addEventListener(SetupRestartEvent, onRestart)
    return () => {
      window.removeEventListener(SetupRestartEvent, onRestart)
    }
  }, [runFlow])

  return { view, processing, runFlow, chooseOutlet, register }
}
