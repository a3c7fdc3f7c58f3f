import { useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { RecordedNoticeText, recordsReadBack, UnconfirmedNotice, useWrite, type ReadBack, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { cartItemCount, lineName, type CartCustomer, type CartLine, type RecalledDocument } from '../cart/index.ts'
import { InvoiceType, type InvoiceDraft, type InvoiceKind } from '../salesRequests.ts'
import { postInvoice } from '../invoices.ts'
import { SalesService } from '../salesService.ts'
import { invoiceDraftOf, reviewTotalOf, savedTotalOf, type InvoicePricing } from './invoiceDraft.ts'
import { JustSavedTexts, printSavedDocument } from './printSavedDocument.ts'
import { businessInfoFrom } from '../../../shared/printing/documents/documentLayout.ts'
import type { SalesDocumentData } from './salesDocumentData.ts'
import { savedDocumentsChanged } from './savedDocumentsQueries.ts'
import './documents.css'

export const EmptyCartText = 'Cannot save with empty cart'

export interface SavedInvoice {
  code: string
  id: number | string | null
}

// Where a saved document opens, found by its code, or the words of why not.
export type SavedInvoiceFinder = (code: string) => Promise<{ path: string } | { failure: string }>

interface SaveDocumentFlowProps {
  kind: InvoiceKind
  // The lines with their effective prices.
  lines: readonly CartLine[]
  customer: CartCustomer | null
  recalled: RecalledDocument | null
  pricing: InvoicePricing
  config: Record<string, unknown>
  currency: { code: string; locale: string }
  cashierName: string
  money: (amount: number) => string
  // The pro-forma screen's ways on after saving.
  // True once it opened; otherwise the words of why not.
  onViewInvoice?: (saved: SavedInvoice) => Promise<true | string>
  onBackToInvoices?: () => boolean
  onClose: () => void
  // After the saved dialog: the cart is cleared.
  onDone: () => void
}

interface Saved extends SavedInvoice {
  total: number
  itemCount: number
  customer: string
  lines: CartLine[]
}

const isCash = (customer: CartCustomer | null): boolean => customer === null || String(customer.id) === '0'

function readSaved(reply: { code: string | null; id?: unknown }): SavedInvoice {
  const id = typeof reply.id === 'number' || typeof reply.id === 'string' ? reply.id : null
  return { code: reply.code ?? '', id }
}

type SavedReply = Awaited<ReturnType<typeof SalesService.submitInvoice>>

// The lines of a document as the service keeps them: what was asked, in order.
const linesOf = (items: readonly unknown[]): string =>
  JSON.stringify(items.map((item) => {
    const line = item as { itemId?: unknown; id?: unknown; quantity?: unknown; price?: unknown }
    return [Number(line.itemId ?? line.id ?? 0), Number(line.quantity), Number(line.price)]
  }))

// The service knows a saved document by no key: its open documents of the
// kind show whether one of the same lines landed.
const documentReadBack = (kind: InvoiceKind): ReadBack<InvoiceDraft, SavedReply> =>
  recordsReadBack(
    async (draft: InvoiceDraft) =>
      ((await SalesService.fetchInvoiceList(InvoiceType[kind])) as { id?: unknown; code?: unknown; items?: unknown }[])
        .filter((record) => Array.isArray(record.items) && linesOf(record.items) === linesOf(draft.items))
        .map((record) => ({ id: record.id, code: record.code })),
    (record) => ({ success: true, ...record }) as unknown as SavedReply,
    kind === 'PreSales' ? 'the open pre-sales' : 'the open pro-formas',
  )

// Review → save → the saved code with its print and ways on.
export function SaveDocumentFlow(props: SaveDocumentFlowProps) {
  const { kind, lines, customer, money } = props
  const word = kind === 'PreSales' ? 'Pre-Sale' : 'Proforma'
  const [customerName, setCustomerName] = useState('')
  const [saved, setSaved] = useState<Saved | null>(null)
  const [printName, setPrintName] = useState('')
  const [printing, setPrinting] = useState(false)
  const [printError, setPrintError] = useState<string | null>(null)
  // A save stores a document: one key per draft, so a repeat stores nothing new.
  const queryClient = useQueryClient()
  const save = useWrite<InvoiceDraft, SavedReply>({
    endpoint: postInvoice,
    kind: `document-${kind}`,
    scope: 'save',
    send: ({ idempotencyKey, ...draft }, signal) => SalesService.submitInvoice(draft, kind, { idempotencyKey: idempotencyKey ?? '', signal }),
    readBack: documentReadBack(kind),
    reload: () => savedDocumentsChanged(queryClient),
  })

  const settle = (result: WriteResult<SavedReply>): void => {
    if (result.kind === 'refused') showToast(`Save failed: ${describeError(result.error)}`, 'error')
    if (result.kind !== 'confirmed') return
    if (result.recorded === true) showToast(RecordedNoticeText, 'success')
    setSaved({
      ...readSaved(result.result),
      total: savedTotalOf(lines, props.pricing.wholesale),
      itemCount: cartItemCount(lines),
      customer: isCash(customer) ? customerName.trim() || 'Cash Customer' : (customer?.name ?? ''),
      lines: [...lines],
    })
    setPrintName(isCash(customer) ? customerName.trim() : '')
  }

  const submit = async (): Promise<void> => {
    if (lines.length === 0) {
      showToast(EmptyCartText, 'warning')
      return
    }
    settle(await save.submit(invoiceDraftOf({ lines, customer, customerName, recalled: props.recalled }, props.pricing)))
  }
  const cancel = (): void => {
    save.cancel()
    props.onClose()
  }

  const print = async (held: Saved): Promise<void> => {
    setPrinting(true)
    const data: SalesDocumentData = {
      receiptNo: held.code,
      code: held.code,
      customerName: isCash(customer) ? printName.trim() || 'Cash Customer' : held.customer,
      items: held.lines.map((line, index) => ({
        index,
        key: line.productKey ?? line.id,
        itemId: line.itemId ?? null,
        description: lineName(line),
        code: line.code ?? '',
        unit: line.unit ?? '',
        type: line.type,
        quantity: line.quantity,
        price: props.pricing.wholesale ? line.price : (line.effectivePrice ?? line.price),
        currentStock: line.currentStock ?? null,
        totalStock: line.totalStock ?? null,
      })),
      totalAmount: held.total,
      businessInfo: businessInfoFrom(props.config),
      currency: props.currency,
      cashierName: props.cashierName,
      timestamp: new Date().toISOString(),
      documentTitle: 'Proforma Invoice',
      isPreSale: kind === 'PreSales',
    }
    setPrintError(await printSavedDocument(data, JustSavedTexts))
    setPrinting(false)
  }

  const wayOn = (go: (() => boolean) | undefined, failure: string) =>
    go === undefined
      ? null
      : () => {
          if (go()) props.onDone()
          else showToast(failure, 'error')
        }
  const openInvoice = props.onViewInvoice
  const viewInvoice =
    saved !== null && openInvoice
      ? async () => {
          const opened = await openInvoice(saved)
          if (opened === true) props.onDone()
          else showToast(opened, 'error')
        }
      : null
  const backToInvoices = wayOn(props.onBackToInvoices, 'The invoice list could not be opened.')

  if (saved !== null) {
    return (
      <Modal
        open
        onClose={props.onDone}
        title={`${word} saved`}
        width="lg"
        footer={
          <>
            <Button busy={printing} busyText="Printing…" onClick={() => void print(saved)}>
              {kind === 'PreSales' ? 'Print Slip' : 'Print Proforma'}
            </Button>
            {viewInvoice && <Button onClick={() => { void viewInvoice() }}>View Invoice</Button>}
            {backToInvoices && <Button onClick={backToInvoices}>Back to Invoices</Button>}
            <Button variant="primary" onClick={props.onDone}>
              Done
            </Button>
          </>
        }
      >
        <p className="muted">Use this code to retrieve the invoice later.</p>
        <div className="documents-saved-code">
          <span>{`${word} Code`}</span>
          <strong data-testid="saved-code">{saved.code}</strong>
        </div>
        <dl className="documents-facts">
          <div>
            <dt>Total Amount</dt>
            <dd>{money(saved.total)}</dd>
          </div>
          <div>
            <dt>Items</dt>
            <dd>{saved.itemCount}</dd>
          </div>
          <div>
            <dt>Customer</dt>
            <dd>{saved.customer}</dd>
          </div>
        </dl>
        {isCash(customer) && (
          <TextField
            label="Customer Name (for printout)"
            maxLength={100}
            value={printName}
            onChange={(event) => {
              setPrintName(event.target.value)
            }}
          />
        )}
        {printError !== null && <Alert>{printError}</Alert>}
      </Modal>
    )
  }

  return (
    <Modal
      open
      onClose={cancel}
      closable={!save.busy}
      title={`Save ${word}`}
      width="md"
      footer={
        <>
          <Button onClick={cancel} disabled={save.busy}>
            Cancel
          </Button>
          <Button variant="primary" busy={save.busy} busyText="Saving..." disabled={save.locked} onClick={() => void submit()}>
            {`Save ${word}`}
          </Button>
        </>
      }
    >
      <p className="muted">Review cart before saving</p>
      <p>{kind === 'PreSales' ? 'A pre-sale code will be generated for later retrieval.' : 'A proforma code will be generated for the customer.'}</p>
      <ul className="documents-review" aria-label="Lines to save">
        {lines.map((line) => (
          <li key={line.id}>
            <span>{`${lineName(line)} × ${String(line.quantity)}`}</span>
            <span>{money((line.sellingPrice || line.price) * line.quantity)}</span>
          </li>
        ))}
      </ul>
      <dl className="documents-facts">
        <div>
          <dt>Items</dt>
          <dd>{cartItemCount(lines)}</dd>
        </div>
        <div>
          <dt>Total</dt>
          <dd>{money(reviewTotalOf(lines))}</dd>
        </div>
      </dl>
      {isCash(customer) && (
        <TextField
          label="Customer name"
          help="Optional. Leave blank to use Cash Customer."
          maxLength={100}
          value={customerName}
          disabled={save.locked}
          onChange={(event) => {
            setCustomerName(event.target.value)
          }}
        />
      )}
      <UnconfirmedNotice write={save} onRetry={() => void save.retry().then(settle)} />
    </Modal>
  )
}
