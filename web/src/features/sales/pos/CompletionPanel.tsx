import { useEffect, useState, type ReactNode } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { TechnicalDetails } from '../../../kit/TechnicalDetails.tsx'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { changeOf } from '../../../shared/printing/receipts/receiptFigures.ts'
import { paymentLabel, validateEmail } from '../../../shared/printing/receipts/receiptText.ts'
import { PrintUnavailableText, type PrintState } from './afterSale.ts'
import type { Completion } from './useSaleCompletion.ts'

interface Props {
  completion: Completion
  money: (amount: number) => string
  // More for the completed sale (its waybill).
  children?: ReactNode
}

function PrintNotice({ print }: { print: PrintState }) {
  switch (print.kind) {
    case 'printing':
      return <Alert tone="info">Printing the receipt…</Alert>
    case 'printed':
      return <Alert tone="success">Receipt printed.</Alert>
    case 'unavailable':
      return (
        <Alert tone="warning" title="Receipt not printed">
          {PrintUnavailableText}
        </Alert>
      )
    case 'failed':
      return (
        <Alert tone={print.outcomeUnknown ? 'warning' : 'danger'} title={print.outcomeUnknown ? 'Receipt may have printed' : 'Receipt not printed'}>
          <p>{print.message}</p>
          <TechnicalDetails>{print.details}</TechnicalDetails>
          <p>
            <strong>What to do:</strong> {print.action}
          </p>
        </Alert>
      )
    case 'idle':
      return null
  }
}

type EmailState = 'idle' | 'sending' | 'sent'

function EmailReceipt({ completion }: { completion: Completion }) {
  const [open, setOpen] = useState(false)
  const [address, setAddress] = useState(completion.customer?.emailAddress ?? '')
  const [state, setState] = useState<EmailState>('idle')
  const [error, setError] = useState<string | null>(null)
  useEffect(() => {
    if (state !== 'sent') return
    const timer = setTimeout(() => {
      setOpen(false)
      setState('idle')
    }, 2000)
    return () => {
      clearTimeout(timer)
    }
  }, [state])
  const send = async (): Promise<void> => {
    setError(null)
    const refusal = !validateEmail(address)
      ? 'Please enter a valid email address'
      : completion.outcome.kind === 'queued'
        ? 'Cannot send email while offline. Please try again when connected.'
        : null
    if (refusal !== null) {
      setError(refusal)
      return
    }
    setState('sending')
    try {
      await ReceiptService.emailReceipt(completion.receipt.receiptNo, address.trim(), completion.customer?.name ?? null)
      setState('sent')
    } catch {
      setState('idle')
      setError('Failed to send email. Please try again.')
    }
  }
  if (!open) return <Button onClick={() => {
    setOpen(true)
  }}>Email Receipt</Button>
  return (
    <form
      className="completion__email"
      onSubmit={(event) => {
        event.preventDefault()
        void send()
      }}
    >
      <TextField label="Email address" type="email" value={address} onChange={(event) => {
        setAddress(event.target.value)
      }} error={error ?? undefined} />
      {state === 'sent' ? <p className="completion__sent">✓ Email sent successfully!</p> : null}
      <Button type="submit" variant="primary" busy={state === 'sending'} busyText="Sending...">
        Send Email
      </Button>
    </form>
  )
}

// What the completed sale shows in the sale's dialog, in the checkout's place.
export function CompletionPanel({ completion, money, children }: Props) {
  const queued = completion.outcome.kind === 'queued'
  const receiptNo = queued ? (completion.receipt.offlineReceiptNo ?? completion.receipt.receiptNo) : completion.receipt.receiptNo
  const recoveryWarning = completion.outcome.kind === 'queued' ? completion.outcome.recoveryWarning : null
  return (
    <div className="completion">
      <div className="completion__number">
        <span>Receipt Number</span>
        <strong data-testid="receipt-number">{receiptNo}</strong>
      </div>
      {queued ? (
        <Alert tone="info" title="Offline Sale">
          This sale has been saved locally and will sync automatically when connection is restored.
        </Alert>
      ) : null}
      {recoveryWarning !== null ? (
        <Alert tone="warning" title="Recovery copy not saved">
          {recoveryWarning}
        </Alert>
      ) : null}
      {completion.receiptStatus === 'failed' ? (
        <Alert tone="warning" title="Receipt not loaded">
          The sale is saved, but its committed receipt could not be loaded, so nothing was printed. Use Reprint Receipt to try again.
        </Alert>
      ) : null}
      <PrintNotice print={completion.print} />
      <dl className="completion__details">
        <dt>Total</dt>
        <dd>{money(completion.total)}</dd>
        <dt>Customer</dt>
        <dd>{completion.customer?.name ?? 'Cash Customer'}</dd>
        {completion.receipt.payments.map((payment) => {
          const change = changeOf(payment)
          return (
            <div key={payment.type} className="completion__row">
              <dt>{paymentLabel(payment.type)}</dt>
              <dd>{money(payment.amount)}</dd>
              {change !== null ? (
                <>
                  <dt className="completion__sub">Tendered</dt>
                  <dd data-testid="cash-tendered">{money(Number(payment.cash))}</dd>
                  <dt className="completion__sub">Change</dt>
                  <dd data-testid="cash-change-given">{money(change)}</dd>
                </>
              ) : null}
            </div>
          )
        })}
      </dl>
      <EmailReceipt completion={completion} />
      {children}
    </div>
  )
}
