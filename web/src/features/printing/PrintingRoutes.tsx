import { useNavigate } from 'react-router-dom'
import { useAuth } from '../../platform/auth/useAuth.ts'
import type { SettingsSectionProps } from '../../platform/settings/settingsSection.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { PrinterPanel } from './PrinterPanel.tsx'
import { ReprintReceiptDialog } from './ReprintReceiptDialog.tsx'

// Only administrators may change the number of copies.
export function PrinterPanelSection({ isAdministrator }: SettingsSectionProps) {
  return <PrinterPanel canManageCopies={isAdministrator} />
}

// The reprint dialog for the signed-in user, in the outlet's currency; the
// selling screens open it from their menu too.
export function ReprintReceipt({ onClose }: { onClose: () => void }) {
  const { isAdmin } = useAuth()
  const { getCurrencyInfo, config } = useSettings()
  const { code, locale } = getCurrencyInfo()
  return <ReprintReceiptDialog canReprintDirectly={isAdmin()} currency={{ code, locale }} config={config} onClose={onClose} />
}

export function ReprintReceiptRoute() {
  const navigate = useNavigate()
  return (
    <ReprintReceipt
      onClose={() => {
        navigate(-1)
      }}
    />
  )
}
