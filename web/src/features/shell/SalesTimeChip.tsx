import { TrustedSalesTimeChip } from '../../platform/clock/TrustedSalesTimeChip.tsx'
import { useTrustedSalesClock } from '../../platform/clock/useTrustedSalesClock.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'

export function SalesTimeChip() {
  const { settings } = useSettings()
  return <TrustedSalesTimeChip status={useTrustedSalesClock(settings)} compact />
}
