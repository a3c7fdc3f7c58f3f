import { Alert } from '../../kit/Alert.tsx'
import type { SkewInfo } from '../../platform/auth/token.ts'

export function ClockPanel({ skew }: { skew: SkewInfo }) {
  return (
    <Alert tone="warning" title="Device date/time is incorrect">
      <p>Your system clock is out of sync with the server, which prevents secure login.</p>
      <p>{` Device:\u00a0${skew.deviceTime ? new Date(skew.deviceTime).toLocaleString() : ''}`}</p>
      <p>{` Server:\u00a0${skew.serverTime ? new Date(skew.serverTime).toLocaleString() : ''}`}</p>
      <p>Please correct your system date and time, then try signing in again.</p>
    </Alert>
  )
}
