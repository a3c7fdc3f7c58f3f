import { Link } from 'react-router-dom'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice } from '../../shared/attemptKeys/index.ts'
import { CheckingPanel } from './CheckingPanel.tsx'
import { InvoiceLines, PickingEvidence } from './InvoiceLines.tsx'
import { PickingPanel } from './PickingPanel.tsx'
import { invoicePath, QueuePath, statusLabel, workingMode, type WorkingMode } from './fulfilmentRules.ts'
import { useFulfilmentInvoice } from './useFulfilmentInvoice.ts'
import { useSheetPrint } from './useSheetPrint.ts'
import { InvoiceActions } from './InvoiceActions.tsx'
import { refOf, type InvoiceActionsHost } from './invoiceHandOff.ts'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'
import './fulfilment.css'

const StatusTones = ['warning', 'info', 'success'] as const

function Warnings({ invoice }: { invoice: FulfilmentInvoice }) {
  return (
    <>
      {invoice.items.some((line) => line.excessPicked > 0) && (
        <Alert tone="warning">
          Already-picked quantities exceed the revised invoice. Previous picks remain recorded. Goods have not been marked as returned; physical reconciliation is deferred.
        </Alert>
      )}
      {!invoice.canCountFractions && (
        <Alert tone="warning">Fractional fulfilment is unavailable for this database. Quantities must be whole numbers; do not round physical quantities.</Alert>
      )}
    </>
  )
}

function ModeLinks({ invoice, mode }: { invoice: FulfilmentInvoice; mode: WorkingMode }) {
  if (mode !== 'view') return <Link className="kit-button kit-button--secondary" to={invoicePath(invoice.invoiceId)}>View Details</Link>
  if (invoice.statusId === 0) return <Link className="kit-button kit-button--primary" to={invoicePath(invoice.invoiceId, 'picking')}>Start Picking</Link>
  if (invoice.statusId === 1) return <Link className="kit-button kit-button--primary" to={invoicePath(invoice.invoiceId, 'checking')}>Check & Box</Link>
  return null
}

interface WorkingViewProps {
  invoice: FulfilmentInvoice
  mode: WorkingMode
  state: ReturnType<typeof useFulfilmentInvoice>
  sheets: ReturnType<typeof useSheetPrint>
}

function WorkingView({ invoice, mode, state, sheets }: WorkingViewProps) {
  const panel = { invoice, busy: occupied(state, sheets), generation: state.generation, run: state.run, sheets }
  return (
    <>
      <Warnings invoice={invoice} />
      {sheets.message && <Alert tone={sheets.message.tone}>{sheets.message.text}</Alert>}
      {mode === 'picking' && <PickingPanel key={invoice.invoiceId} {...panel} />}
      {mode === 'checking' && <CheckingPanel key={invoice.invoiceId} {...panel} />}
      {mode === 'view' && <InvoiceLines invoice={invoice} />}
      {mode !== 'checking' && <PickingEvidence invoice={invoice} />}
    </>
  )
}

// One operation at a time: a print waits for a step, a step for a print, and
// the header's actions for both.
const occupied = (state: ReturnType<typeof useFulfilmentInvoice>, sheets: ReturnType<typeof useSheetPrint>): boolean =>
  state.busy || state.write.locked || sheets.printing

// One pro-forma invoice on its way from picking through checking to sale.
export function FulfilmentInvoiceScreen({ invoiceId, askedMode, actions }: { invoiceId: string; askedMode: string | null; actions: InvoiceActionsHost }) {
  const state = useFulfilmentInvoice(invoiceId)
  const sheets = useSheetPrint()
  const { invoice, query, notice } = state
  const mode = invoice ? workingMode(invoice, askedMode) : 'view'
  return (
    <div className="fulfilment-page">
      <PageHeader
        title={invoice ? `Proforma ${invoice.invoiceNo}` : 'Proforma invoice'}
        subtitle={
          invoice && (
            <span className="fulfilment-subtitle">
              {invoice.customer}
              <Badge tone={StatusTones[invoice.statusId] ?? 'neutral'}>{statusLabel(invoice.statusId)}</Badge>
            </span>
          )
        }
        tools={
          <div className="fulfilment-actions">
            {invoice && <ModeLinks invoice={invoice} mode={mode} />}
            <Link className="kit-button kit-button--secondary" to={QueuePath}>
              Back to Invoices
            </Link>
            {invoice && <InvoiceActions load={() => Promise.resolve(refOf(invoice))} statusId={invoice.statusId} offered={['edit', 'reprint', 'recall']} disabled={occupied(state, sheets)} {...actions} />}
          </div>
        }
      />
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      <UnconfirmedNotice write={state.write} onRetry={state.retry} />
      {!state.closed && query.isPending && <LoadingSpinner message="Loading invoice…" />}
      {!state.closed && query.isError && <Alert>{describeError(query.error, 'Invoice or batch could not be opened.')}</Alert>}
      {invoice && <WorkingView key={mode} invoice={invoice} mode={mode} state={state} sheets={sheets} />}
    </div>
  )
}
