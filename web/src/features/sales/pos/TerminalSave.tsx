import { useNavigate } from 'react-router-dom'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import type { CartApi } from '../cart/index.ts'
import { SaveDocumentFlow, type SavedInvoiceFinder } from '../documents/SaveDocumentFlow.tsx'
import type { TaxSettings } from './checkoutTotals.ts'
import type { TerminalSettings } from './terminalModes.ts'

interface Props {
  settings: TerminalSettings
  kind: NonNullable<TerminalSettings['invoiceType']>
  cart: CartApi
  tax: TaxSettings
  money: (amount: number) => string
  findSavedInvoice: SavedInvoiceFinder
  onClose: () => void
  onDone: () => void
}

// Saving the cart as a pre-sale or pro-forma invoice, on the screens that save.
export function TerminalSave({ settings, kind, cart, tax, money, findSavedInvoice, onClose, onDone }: Props) {
  const { config, getCurrencyInfo } = useSettings()
  const { user } = useAuth()
  const navigate = useNavigate()
  const proforma = kind === 'Proforma'
  return (
    <SaveDocumentFlow
      kind={kind}
      lines={cart.pricedLines}
      customer={cart.customer}
      recalled={cart.recalled}
      pricing={{ allowPriceLevels: settings.allowPriceLevels, wholesale: settings.wholesaleMode, tax }}
      config={config}
      currency={{ code: getCurrencyInfo().code, locale: getCurrencyInfo().locale }}
      cashierName={[user?.firstName, user?.lastName].filter(Boolean).join(' ') || user?.username || 'Cashier'}
      money={money}
      onViewInvoice={
        proforma
          ? async (saved) => {
              const found = await findSavedInvoice(saved.code)
              if ('failure' in found) return found.failure
              navigate(found.path)
              return true
            }
          : undefined
      }
      onBackToInvoices={
        proforma
          ? () => {
              navigate('/sales/fulfilment/invoices')
              return true
            }
          : undefined
      }
      onClose={onClose}
      onDone={onDone}
    />
  )
}
