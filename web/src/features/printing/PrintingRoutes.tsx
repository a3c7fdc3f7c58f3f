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

export function ReprintReceiptRoute() {
  const { isAdmin } = useAuth()
  const { getCurrencyInfo } = useSettings()
  const navigate = useNavigate()
  const { code, locale } = getCurrencyInfo()
  return (
    <ReprintReceiptDialog
      canReprintDirectly={isAdmin()}
      currency={{ code, locale }}
      onClose={() => {
        navigate(-1)
      }}
    />
  )
}
