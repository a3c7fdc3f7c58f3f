import { useState } from 'react'
import { Menu as MenuIcon } from 'lucide-react'
import { useNavigate } from 'react-router-dom'
import { IconButton } from '../../../kit/Button.tsx'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { MoneyDialog, type DialogTransactor } from '../../../shared/transactorAccounts/index.ts'
import {
  CashEvacuationPath,
  ReceiveStocksPath,
  DepositCustomersFailedText,
  DepositRecordedText,
  RefreshingProductsText,
  SalesRefundPath,
  salesMenuEntries,
  type CartCustomer,
  type SalesMenuEntry,
} from '../cart/index.ts'
import { depositCustomers } from './depositCustomers.ts'
import type { TillTools } from './tillTools.ts'

export const RefreshFailedText = 'Products could not be refreshed.'
export const NoRefundRightText = 'You do not have access to Sales Refund.'

interface SalesMenuProps {
  showPriceProfileSelector: boolean
  // The till's own entries (pickers and documents); the rest are wired here.
  actions: Partial<Record<SalesMenuEntry, () => void>>
  mayOpenRefunds: boolean
  loadCustomers: () => Promise<CartCustomer[]>
  // Replaces the catalogue from the service; rejects when that failed.
  reloadCatalogue: () => Promise<void>
  tools: TillTools
}

// The selling screen's menu beside the product search.
export function SalesMenu({ showPriceProfileSelector, actions, mayOpenRefunds, loadCustomers, reloadCatalogue, tools }: SalesMenuProps) {
  const navigate = useNavigate()
  const [depositors, setDepositors] = useState<DialogTransactor[] | null>(null)
  const [reprinting, setReprinting] = useState(false)
  const loading = useSingleFlight()
  const refreshing = useSingleFlight()

  const openDeposit = async (): Promise<void> => {
    const outcome = await loading.start({ run: loadCustomers, success: () => '', failure: DepositCustomersFailedText }, { quiet: true })
    if (outcome.kind === 'failed') showToast(DepositCustomersFailedText, 'error')
    if (outcome.kind === 'done') setDepositors(depositCustomers(outcome.result))
  }

  const refresh = async (): Promise<void> => {
    if (refreshing.busy) return
    showToast(RefreshingProductsText, 'info')
    const outcome = await refreshing.start({ run: reloadCatalogue, success: () => '', failure: RefreshFailedText }, { quiet: true })
    if (outcome.kind === 'failed') showToast(outcome.message === RefreshFailedText ? RefreshFailedText : `${RefreshFailedText} ${outcome.message}`, 'error')
  }

  const wired: Partial<Record<SalesMenuEntry, () => void>> = {
    ...actions,
    salesRefund: () => {
      navigate(SalesRefundPath)
    },
    reprintReceipt: () => {
      setReprinting(true)
    },
    customerDeposit: () => void openDeposit(),
    refresh: () => void refresh(),
    receiveStocks: () => {
      navigate(ReceiveStocksPath)
    },
    evacuateCash: () => {
      navigate(CashEvacuationPath)
    },
  }
  const { ReprintReceipt } = tools

  return (
    <>
      <Menu trigger={<IconButton label="Sales menu" icon={<MenuIcon aria-hidden="true" size={18} />} />}>
        {salesMenuEntries(showPriceProfileSelector).flatMap((entry) => {
          const action = wired[entry.id]
          if (!action) return []
          const refused = entry.id === 'salesRefund' && !mayOpenRefunds
          return [
            <MenuItem key={entry.id} onSelect={action} disabled={refused} title={refused ? NoRefundRightText : undefined}>
              {entry.shortcut ? `${entry.label} (${entry.shortcut})` : entry.label}
            </MenuItem>,
          ]
        })}
      </Menu>
      {depositors !== null && (
        <MoneyDialog
          mode="CustomerDeposit"
          transactors={depositors}
          onClose={(journalId) => {
            setDepositors(null)
            if (journalId !== undefined) showToast(DepositRecordedText, 'success')
          }}
        />
      )}
      {reprinting && (
        <ReprintReceipt
          onClose={() => {
            setReprinting(false)
          }}
        />
      )}
    </>
  )
}
