import { useEffect, useState } from 'react'
import { resolveValidationWindow, TrustedServerClock, type ClockValidation } from './trustedServerClock.ts'

const RecheckMs = 1_000

export function useTrustedSalesClock(settings?: Partial<Record<string, unknown>> | null): ClockValidation & { windowMinutes: number } {
  const windowMinutes = resolveValidationWindow(settings)
  const [validation, setValidation] = useState(() => TrustedServerClock.validate(windowMinutes))
  useEffect(() => {
    const recheck = (): void => {
      setValidation(TrustedServerClock.validate(windowMinutes))
    }
    recheck()
    const unsubscribe = TrustedServerClock.subscribe(recheck)
    const timer = setInterval(recheck, RecheckMs)
    return () => {
      unsubscribe()
      clearInterval(timer)
    }
  }, [windowMinutes])
  return { ...validation, windowMinutes }
}
