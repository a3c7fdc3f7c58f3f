import { useQueryClient } from '@tanstack/react-query'
import { useEffect, useRef, useState } from 'react'
import { showToast } from '../../../kit/toastStore.ts'
import { TrustedServerClock } from '../../../platform/clock/trustedServerClock.ts'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { is_native_shell } from '../../../platform/runtime/runtime.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { catalogueMetadata } from '../inventoryCatchUp.ts'
import { DiscountService } from '../discounts/discountService.ts'
import { automaticDiscountOffline, offlineWindowMinutes } from '../outletSettings.ts'
import { BankService } from '../../../shared/payments/bankService.ts'
import { productKeys } from '../../../shared/products/keys.ts'
import { offlineCaptureAllowed } from './saleRouting.ts'
import { revalidateSalesData } from './revalidation.ts'
import { connectionStep, ConnectionToastMs, connectionToast, offlineStatus, OfflineStatusRecheckMs, revalidationDue, type ConnectionMemory, type OfflineStatus } from './tillConnection.ts'

// How often the till looks whether its trusted clock needs renewing; the
// renewal itself is spaced by a minute.
const RevalidationCheckMs = 10_000

let memory: ConnectionMemory = { announced: null, refreshedAt: null }
let lastRevalidationAt: number | null = null

// The till's side of the connection: a toast at each change (the first report
// too), fresh settings, bank accounts and catalogue whenever it comes online,
// the trusted clock renewed before it runs out, and while offline what can
// still be sold.
export function useTillConnection(): { online: boolean; status: OfflineStatus | null } {
  const { apiSettings, config, refreshSettings } = useSettings()
  const queryClient = useQueryClient()
  const [online, setOnline] = useState(ConnectionMonitor.getStatus)
  const [status, setStatus] = useState<OfflineStatus | null>(null)
  const latest = useRef({ config, refreshSettings })
  useEffect(() => {
    latest.current = { config, refreshSettings }
  }, [config, refreshSettings])
  const settingsReady = apiSettings !== null

  useEffect(
    () =>
      ConnectionMonitor.subscribe((report) => {
        setOnline(report === 'online')
      }),
    [],
  )

  // Each report is acted on once the outlet's settings are known, since they
  // decide whether sales are queued while offline.
  useEffect(() => {
    if (!settingsReady) return
    const current = latest.current.config
    const step = connectionStep(memory, online ? 'online' : 'offline', Date.now())
    memory = step.memory
    if (step.toast) {
      const toast = connectionToast(online, offlineCaptureAllowed(current.offlineSalesMode, is_native_shell()))
      showToast(toast.text, toast.type, ConnectionToastMs)
    }
    if (!step.refresh) return
    latest.current.refreshSettings().catch((error: unknown) => {
      console.warn('SalesTerminal: Settings refresh failed:', error)
    })
    void BankService.prefetchBankAccounts({ forceRefresh: true })
    void queryClient.invalidateQueries({ queryKey: productKeys.tills() })
    if (automaticDiscountOffline(current)) {
      DiscountService.refreshAutomaticDiscountRule().catch((error: unknown) => {
        console.warn('Automatic discount cache refresh failed:', error)
      })
    }
  }, [online, settingsReady, queryClient])

  useEffect(() => {
    if (!online) return
    const check = (): void => {
      const windowMinutes = offlineWindowMinutes()
      const now = Date.now()
      if (!revalidationDue(TrustedServerClock.validate(windowMinutes), windowMinutes, lastRevalidationAt, now)) return
      lastRevalidationAt = now
      revalidateSalesData().catch((error: unknown) => {
        console.warn('Offline sales data revalidation failed:', error)
      })
    }
    check()
    const timer = setInterval(check, RevalidationCheckMs)
    return () => {
      clearInterval(timer)
    }
  }, [online])

  useEffect(() => {
    if (online) return
    let live = true
    const recompute = async (): Promise<void> => {
      const metadata = await catalogueMetadata().catch(() => null)
      const windowMinutes = offlineWindowMinutes()
      const downloadedAt = typeof metadata?.timestamp === 'number' ? metadata.timestamp : null
      if (live) setStatus(offlineStatus(downloadedAt, windowMinutes, TrustedServerClock.validate(windowMinutes), Date.now()))
    }
    void recompute()
    const timer = setInterval(() => void recompute(), OfflineStatusRecheckMs)
    return () => {
      live = false
      clearInterval(timer)
    }
  }, [online])

  return { online, status: online ? null : status }
}
