import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import './documents.css'
import { isService, type CartRules } from '../cart/index.ts'
import { evaluateDocumentItems, lineTotal, type EvaluatedItem } from './evaluateDocumentItems.ts'
import { printSavedDocument } from './printSavedDocument.ts'
import { documentTypeLabel, type DocumentItem, type FullDocument } from './savedDocument.ts'
import { documentDataOf, moneyIn } from './salesDocumentData.ts'

export interface DocumentContext {
  rules: CartRules
  config: Record<string, unknown>
  currency: { code: string; locale: string }
}

interface InvoicePreviewProps extends DocumentContext {
  document: FullDocument
  onClose: () => void
  onRetrieve: (document: FullDocument, items: DocumentItem[]) => void
}

function stockText(item: EvaluatedItem, rules: CartRules): string {
  if (isService(item)) return 'Service'
  if (!rules.checkStock) return 'N/A'
  if (!rules.showStock) return item.available ? 'Available' : 'Insufficient'
  return String(item.currentStock ?? 0)
}

export function InvoicePreviewDialog({ document, rules, config, currency, onClose, onRetrieve }: InvoicePreviewProps) {
  const [printing, setPrinting] = useState(false)
  const [printError, setPrintError] = useState<string | null>(null)
  const items = evaluateDocumentItems(document.items, rules)
  const available = items.filter((item) => item.available)
  const short = items.length - available.length
  const money = moneyIn(currency)
  const codes = document.invoiceNo.split(' + ')
  const title = document.merged ? `Invoice Preview — ${String(codes.length)} invoices combined` : `Invoice Preview — ${document.invoiceNo}`

  const print = async (): Promise<void> => {
    setPrinting(true)
    setPrintError(await printSavedDocument(documentDataOf(document, items, config, currency)))
    setPrinting(false)
  }

  return (
    <Modal
      open
      onClose={onClose}
      title={title}
      width="720px"
      footer={
        <>
          <Button onClick={onClose}>Cancel</Button>
          <Button busy={printing} busyText="Printing…" onClick={() => void print()}>
            Print saved document
          </Button>
          <Button variant="primary" disabled={available.length === 0} onClick={() => { onRetrieve(document, available); }}>
            {available.length === 0
              ? 'No Items Available'
              : short === 0
                ? `Retrieve (${String(items.length)} item(s))`
                : `Retrieve Available (${String(available.length)} of ${String(items.length)})`}
          </Button>
        </>
      }
    >
      <dl className="documents-facts">
        <div>
          <dt>Customer</dt>
          <dd>{document.customer || 'Cash Customer'}</dd>
        </div>
        <div>
          <dt>Type</dt>
          <dd>{documentTypeLabel(document.typeId)}</dd>
        </div>
        <div>
          <dt>Created by</dt>
          <dd>{document.enteredBy}</dd>
        </div>
      </dl>
      {short > 0 && (
        <Alert tone="warning">{`${String(short)} of ${String(items.length)} item(s) have insufficient stock.${available.length > 0 ? ' You can retrieve the available items.' : ''}`}</Alert>
      )}
      {printError !== null && <Alert>{printError}</Alert>}
      <table className="kit-table documents-items">
        <thead>
          <tr>
            <th aria-label="Status" />
            <th>Item</th>
            <th className="num">Qty</th>
            <th className="num">Price</th>
            <th>Stock</th>
          </tr>
        </thead>
        <tbody>
          {items.map((item, index) => (
            <tr key={`${item.key}-${String(index)}`} className={item.available ? '' : 'is-short'}>
              <td>{item.available ? '✓' : '✗'}</td>
              <td>
                <strong>{item.description}</strong>
                <div className="muted">{item.code}</div>
                {item.reason !== null && <div className="documents-reason">{item.reason}</div>}
              </td>
              <td className="num">{`${String(item.quantity)} ${item.unit}`.trim()}</td>
              <td className="num">{money(item.price)}</td>
              <td>{stockText(item, rules)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p className="documents-total">{`Total: ${money(lineTotal(document.items))}`}</p>
    </Modal>
  )
}
