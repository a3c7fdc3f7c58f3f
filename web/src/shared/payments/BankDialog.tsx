import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { DepositPicker } from './DepositPicker.tsx'
import { ManualEntry } from './ManualEntry.tsx'
import { NonCashAuthorization } from './NonCashAuthorization.tsx'
import { bankModeOf, type PaymentConfig } from './paymentConfig.ts'
import type { PaymentEntry } from './paymentRules.ts'
import { useBankAccounts } from './paymentQueries.ts'

export type BankResult = Partial<PaymentEntry> & { type: 'bank'; mode: 'manual' | 'selection'; amount: number }

interface Props {
  due: number
  amountBefore: number | null
  config: PaymentConfig
  money: (amount: number) => string
  justSelect?: boolean
  bypassPaymentControl?: boolean
  deferAuthorization?: boolean
  freshAccountLoading?: boolean
  requireReference?: boolean
  currentUserId: unknown
  excludedDepositIds?: readonly number[]
  onConfirm: (result: BankResult) => void
  onClose: () => void
}

export function BankDialog({
  due,
  amountBefore,
  config,
  money,
  justSelect = false,
  bypassPaymentControl = false,
  deferAuthorization = false,
  freshAccountLoading = false,
  requireReference = false,
  currentUserId,
  excludedDepositIds = [],
  onConfirm,
  onClose,
}: Props) {
  const [mode, setMode] = useState(() => bankModeOf(config, justSelect, bypassPaymentControl))
  const accounts = useBankAccounts(freshAccountLoading, mode === 'manual')
  const timestamp = (): string => new Date().toISOString()
  return (
    <NonCashAuthorization<BankResult>
      required={config.enableNonCashAuth && !deferAuthorization}
      title="Authorize Bank Payment"
      message="Please authorize this bank payment to proceed."
      onConfirm={onConfirm}
    >
      {(submit) => (
        <Modal open onClose={onClose} title="Bank Payment">
          {mode === 'automatic' ? <p>Automatic bank payment feature coming soon!</p> : null}
          {mode === 'manual' ? (
            <ManualEntry
              type="bank"
              due={due}
              amountBefore={amountBefore}
              money={money}
              accounts={accounts}
              askReference={requireReference || !config.disablePOSExtraDetails}
              referencePlaceholder="e.g., TRF/2024/001234"
              loadFailure={() => 'Failed to load bank accounts'}
              footerStart={
                bypassPaymentControl ? null : (
                  <Button title="Select from existing payments" onClick={() => {
                    setMode('selection')
                  }}>
                    Select
                  </Button>
                )
              }
              onSubmit={(entry) => { submit({ type: 'bank', mode: 'manual', ...entry, timestamp: timestamp() }); }}
            />
          ) : null}
          {mode === 'selection' ? (
            <DepositPicker
              currentUserId={currentUserId}
              excludedDepositIds={excludedDepositIds}
              freshAccountLoading={freshAccountLoading}
              money={money}
              footerStart={
                justSelect ? null : (
                  <Button title="Back to manual entry" onClick={() => {
                    setMode('manual')
                  }}>
                    Back
                  </Button>
                )
              }
              onSubmit={({ deposit, accountId, accountDescription }) => { submit({
                  type: 'bank',
                  mode: 'selection',
                  depositId: deposit.id,
                  amount: deposit.amount,
                  reference: deposit.reference ?? null,
                  accountId,
                  accountDescription,
                  customerId: deposit.customerId ?? null,
                  paidBy: deposit.paidBy ?? null,
                  isAuto: deposit.isAuto ?? false,
                  gatewayRef: deposit.gatewayRef ?? null,
                  timestamp: timestamp(),
                }); }
              }
            />
          ) : null}
        </Modal>
      )}
    </NonCashAuthorization>
  )
}
