import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Modal } from '../../kit/Modal.tsx'
import { formatDateTime } from '../../shared/printing/receipts/receiptText.ts'
import { PrintingQueries } from './printingQueries.ts'
import { ReceiptPreview } from './ReceiptPreview.tsx'
import './printing.css'

interface Props {
  canReprintDirectly: boolean
  currency?: { code?: string; locale?: string }
  config?: Record<string, unknown>
  onClose: () => void
}

// Finds a recent receipt and opens it for a reprint.
export function ReprintReceiptDialog({ canReprintDirectly, currency, config, onClose }: Props) {
  const [typed, setTyped] = useState('')
  const [query, setQuery] = useState('')
  const [chosen, setChosen] = useState<string | null>(null)
  const receipts = useQuery(PrintingQueries.receipts(query))
  const rows = receipts.data ?? []

  const message = receipts.isPending
    ? 'Loading receipts...'
    : receipts.isError
      ? 'Failed to load receipts.'
      : rows.length === 0
        ? query
          ? 'No receipts found for that search.'
          : 'No receipts found.'
        : null

  return (
    <>
      <Modal
        open={chosen === null}
        onClose={onClose}
        width="lg"
        title="Reprint Receipt"
        footer={
          <button type="button" className="button" onClick={onClose}>
            Close
          </button>
        }
      >
        <form
          className="receipt-search"
          onSubmit={(event) => {
            event.preventDefault()
            setQuery(typed.trim())
          }}
        >
          <input
            aria-label="Search receipts"
            placeholder="Search by receipt no. or customer..."
            value={typed}
            onChange={(event) => {
              setTyped(event.target.value)
            }}
          />
          <button type="submit" className="button button-primary">
            Search
          </button>
          <button
            type="button"
            className="button"
            onClick={() => {
              setTyped('')
              setQuery('')
            }}
          >
            Reset / show all recent
          </button>
        </form>
        {message !== null ? (
          <p role={receipts.isError ? 'alert' : 'status'}>{message}</p>
        ) : (
          <ul className="receipt-list">
            {rows.map((row) => (
              <li key={row.receiptNo}>
                <button
                  type="button"
                  onClick={() => {
                    setChosen(row.receiptNo)
                  }}
                >
                  <strong><bdi>{row.receiptNo}</bdi></strong>
                  <span>{row.customerName ? <bdi>{row.customerName}</bdi> : 'Walk-in'}</span>
                  <span>{row.date ? formatDateTime(row.date) : ''}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </Modal>
      {chosen !== null && (
        <ReceiptPreview
          receiptNo={chosen}
          canReprintDirectly={canReprintDirectly}
          currency={currency}
          config={config}
          onClose={() => {
            setChosen(null)
          }}
        />
      )}
    </>
  )
}
