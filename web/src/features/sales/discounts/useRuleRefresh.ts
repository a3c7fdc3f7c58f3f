import { useEffect } from 'react'
import { ConnectionMonitor } from '../../../platform/connection/connectionMonitor.ts'
import { DiscountService } from './discountService.ts'

// Where the outlet lets the till discount offline, it takes the current rule
// while it still has a connection, so a later offline checkout finds it.
export function useAutomaticDiscountRuleRefresh(offlineAllowed: boolean, service: Pick<typeof DiscountService, 'refreshAutomaticDiscountRule'> = DiscountService): void {
  useEffect(() => {
    if (!offlineAllowed || !ConnectionMonitor.getStatus()) return
    service.refreshAutomaticDiscountRule().catch((error: unknown) => {
      console.error('Automatic discount cache refresh failed:', error)
    })
  }, [offlineAllowed, service])
}
