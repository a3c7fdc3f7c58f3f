import type { SkewInfo } from '../../platform/auth/token.ts'

export function ClockPanel({ skew }: { skew: SkewInfo }) {
  return (
    <div className="clock-panel" role="alert">
      <strong>Device date/time is incorrect</strong>
      <p>Your system clock is out of sync with the server, which prevents secure login.</p>
      <p>{` Device:\u00a0${skew.deviceTime ? new Date(skew.deviceTime).toLocaleString() : ''}`}</p>
      <p>{` Server:\u00a0${skew.serverTime ? new Date(skew.serverTime).toLocaleString() : ''}`}</p>
      <p>Please correct your system date and time, then try signing in again.</p>
    </div>
  )
}
