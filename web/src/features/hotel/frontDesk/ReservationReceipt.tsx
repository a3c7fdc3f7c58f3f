import { useQuery } from '@tanstack/react-query'
import { useRef, useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { PreviewFrame } from '../../../kit/PreviewFrame.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { storedReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { renderSaleReceipt } from '../../../shared/printing/receipts/saleReceipt.ts'
import { FrontDeskQueries } from './frontDeskQueries.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

const ReceiptTexts = {
  loading: 'Loading receipt…',
  failed: 'Unable to load the receipt. Try again.',
  missing: 'This receipt is not available yet. Try again shortly.',
  unavailable: 'Printing is unavailable on this device. Use the installed app or browser print support.',
  printFailed: 'Printing failed. Check the printer and try again.',
  printed: 'Receipt sent to the printer.',
} as const

// A reservation's receipt as the service keeps it, shown as it will print.
export function ReservationReceipt({ receiptNo, onClose }: { receiptNo: string; onClose: () => void }) {
  const format = storedReceiptFormat()
  const loaded = useQuery(FrontDeskQueries.receipt(receiptNo, format))
  const printing = useRef(false)
  const [busy, setBusy] = useState(false)
  const [outcome, setOutcome] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)

  // One print per press: a press while one is on its way is ignored.
  const print = async (): Promise<void> => {
    if (!loaded.data || printing.current) return
    printing.current = true
    setBusy(true)
    setOutcome(null)
    try {
      const printed = await ReceiptService.printReceipt(loaded.data.data, format, renderSaleReceipt)
      setOutcome(printed ? { tone: 'success', text: ReceiptTexts.printed } : { tone: 'danger', text: ReceiptTexts.unavailable })
    } catch (error) {
      setOutcome({ tone: 'danger', text: describeError(error, ReceiptTexts.printFailed) })
    } finally {
      printing.current = false
      setBusy(false)
    }
  }

  return (
    <Modal
      open
      onClose={onClose}
      closable={!busy}
      width="lg"
      title={<>Receipt <bdi>{receiptNo}</bdi></>}
      footer={
        <>
          <Button disabled={busy} onClick={onClose}>
            Close
          </Button>
          <Button variant="primary" disabled={!loaded.data} busy={busy} busyText="Printing…" onClick={() => void print()}>
            Print
          </Button>
        </>
      }
    >
      {loaded.isPending && <p role="status">{ReceiptTexts.loading}</p>}
      {loaded.isError && (
        <Alert action={<Button size="sm" onClick={() => void loaded.refetch()}>Retry</Button>}>{describeError(loaded.error, ReceiptTexts.failed)}</Alert>
      )}
      {loaded.data === null && <Alert tone="warning">{ReceiptTexts.missing}</Alert>}
      {loaded.data && <PreviewFrame className="hotel-receipt-frame" title={`Receipt ${isolatedText(receiptNo)} as it will print`} document={loaded.data.html} />}
      {outcome && <Alert tone={outcome.tone}>{outcome.text}</Alert>}
    </Modal>
  )
}
