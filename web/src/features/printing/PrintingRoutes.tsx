import { useNavigate } from 'react-router-dom'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { PrinterPanel } from './PrinterPanel.tsx'
import { ReprintReceiptDialog } from './ReprintReceiptDialog.tsx'

export function PrinterPanelRoute() {
  const { isAdmin } = useAuth()
  return <PrinterPanel canManageCopies={isAdmin()} />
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
