import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Modal } from '../../kit/Modal.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { PreviewFrame } from '../../kit/PreviewFrame.tsx'
import { ReceiptFormats, storedReceiptFormat, storeReceiptFormat, type ReceiptFormat } from '../../shared/printing/receipts/receiptFormat.ts'
import { receiptPrinterProblem } from '../../shared/printing/receipts/receiptPrinter.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { errorText } from './panelText.ts'
import { PrintingQueries } from './printingQueries.ts'
import { ReceiptSummary } from './ReceiptSummary.tsx'
import { useReceiptDocument, type DocumentKind } from './useReceiptDocument.ts'
import { ApprovalActionType, ApprovalDialog, ApprovalReferenceType, linkApprovals } from '../../shared/approvals/index.ts'
import './printing.css'

export const UnavailableText = 'Printing is unavailable on this device. Use the installed Windows app or browser print support.'
export const ApprovalNeededText = "Reprinting a receipt needs an administrator's approval."

interface Props {
  receiptNo: string
  // Administrators reprint at once; anyone else needs an approval first.
  canReprintDirectly: boolean
  currency?: { code?: string; locale?: string }
  // The business settings: whether sales carry waybills, and the heading a waybill prints.
  config?: Record<string, unknown>
  onClose: () => void
}

const NoConfig: Record<string, unknown> = {}

// A committed sale's receipt: its figures, the print document as it will
// print, the format, and the reprint.
export function ReceiptPreview({ receiptNo, canReprintDirectly, currency, config = NoConfig, onClose }: Props) {
  const [format, setFormat] = useState<ReceiptFormat>(storedReceiptFormat)
  const [kind, setKind] = useState<DocumentKind>('receipt')
  const [printing, setPrinting] = useState(false)
  const [checking, setChecking] = useState(false)
  const [outcome, setOutcome] = useState<string | null>(null)
  const loaded = useQuery(PrintingQueries.receipt(receiptNo, currency ?? {}))
  const data = loaded.data?.receipt ?? null
  const journalId = loaded.data?.journalId ?? 0
  const [approving, setApproving] = useState(false)

  const document = useReceiptDocument(receiptNo, data, kind, format, config)

  const print = async (approvalSessionId: string | null): Promise<void> => {
    setPrinting(true)
    setOutcome(null)
    try {
      const printed = await document.print(approvalSessionId)
      if (!printed) setOutcome(UnavailableText)
      else if (approvalSessionId !== null) await linkApprovals([approvalSessionId], journalId, ApprovalReferenceType.reprintJournal)
    } catch (error) {
      setOutcome(errorText(error) || 'Printing failed. Check the printer and try again.')
    } finally {
      setPrinting(false)
    }
  }

  // The printer is asked for first: an approval is not spent on a reprint
  // that cannot print.
  const reprint = async (): Promise<void> => {
    setOutcome(null)
    setChecking(true)
    const problem = await receiptPrinterProblem(document.format)
    setChecking(false)
    if (problem !== null) setOutcome(problem)
    else if (canReprintDirectly) await print(null)
    else setApproving(true)
  }

  const body = loaded.isPending ? (
    <p role="status">Loading receipt…</p>
  ) : loaded.isError ? (
    <p role="alert" className="alert-error">
      {describeError(loaded.error, 'Failed to load receipt.')}
    </p>
  ) : !data ? (
    <p role="alert" className="alert-error">
      Receipt not found.
    </p>
  ) : (
    <div className="receipt-preview">
      <ReceiptSummary data={data} />
      <div>
        <h4 className="receipt-preview-heading">Print output preview</h4>
        {document.loading && <p role="status">Loading waybill…</p>}
        {document.problem !== null && (
          <p role="alert" className="alert-error">
            {document.problem}
          </p>
        )}
        {document.html !== null && <PreviewFrame className="receipt-frame" title="Print output preview" document={document.html} />}
      </div>
    </div>
  )

  return (
    <Modal
      open
      onClose={onClose}
      width="xl"
      title={data ? `Receipt — ${data.receiptNo || receiptNo}` : 'Receipt Preview'}
      footer={
        <div className="receipt-footer">
          {config.enableWaybill === true && (
            <label>
              Document{' '}
              <select
                value={kind}
                onChange={(event) => {
                  setOutcome(null)
                  setKind(event.target.value as DocumentKind)
                }}
              >
                <option value="receipt">Receipt</option>
                <option value="waybill">Waybill</option>
              </select>
            </label>
          )}
          <label>
            Format{' '}
            <select
              value={format}
              onChange={(event) => {
                const chosen = event.target.value as ReceiptFormat
                storeReceiptFormat(chosen)
                setFormat(chosen)
              }}
            >
              {ReceiptFormats.map((entry) => (
                <option key={entry.value} value={entry.value}>
                  {entry.label}
                </option>
              ))}
            </select>
          </label>
          {outcome && (
            <span role="alert" className="printer-warning">
              {outcome}
            </span>
          )}
          {!canReprintDirectly && <span className="printer-note">{ApprovalNeededText}</span>}
          <button type="button" className="button" onClick={onClose}>
            Close
          </button>
          <LoadingButton className="button-primary" loading={printing || checking} loadingText={checking ? 'Checking printer…' : 'Printing…'} disabled={!data || document.loading || document.problem !== null}
            onClick={() => {
              void reprint()
            }}
          >
            Print
          </LoadingButton>
        </div>
      }
    >
      {body}
      <ApprovalDialog
        isOpen={approving}
        actionType={ApprovalActionType.reprintReceipt}
        payload={{ action: 'reprint_receipt', receiptNo: data?.receiptNo || receiptNo }}
        onApproved={(result) => {
          setApproving(false)
          void print(result.sessionId)
        }}
        onRejected={() => {
          setApproving(false)
        }}
        onClose={() => {
          setApproving(false)
        }}
      />
    </Modal>
  )
}
