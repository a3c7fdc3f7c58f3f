import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { cartRulesFrom, readDocument, recallDocument, useCart } from '../cart/index.ts'
import { RecallInvoiceDialog } from './RecallInvoiceDialog.tsx'
import { retrievedReply } from './retrievedDocument.ts'
import { SelectInvoiceDialog } from './SelectInvoiceDialog.tsx'
import type { DocumentContext } from './InvoicePreviewDialog.tsx'

const Context: DocumentContext = {
  rules: cartRulesFrom({ allowNegative: false }, true, true),
  config: { companyName: 'Acme Foods', address: '1 Market Road', phoneNo: '0800 000 0000' },
  currency: { code: 'NGN', locale: 'en-NG' },
}
const Tax = { rate: 0, mode: 0 }
const NoProfile = { id: 0, description: 'None' }

// The saved-documents dialogs over a cart of their own, apart from the selling screens.
export function SavedDocumentsJourney() {
  const cart = useCart('journey-documents', { rules: Context.rules, tax: Tax })
  const [open, setOpen] = useState<'select' | 'recall' | null>(null)
  const [message, setMessage] = useState('')
  const recall = (reply: unknown): void => {
    const recalled = recallDocument(readDocument(reply, 'invoice'), { catalogue: [], currentProfile: NoProfile, checkStock: true, separateInvoiceLines: false })
    cart.recall(recalled)
    setMessage(recalled.message)
    setOpen(null)
  }
  return (
    <main className="documents-journey">
      <h1>Saved documents</h1>
      <Button onClick={() => { setOpen('select'); }}>Select Invoice</Button> <Button onClick={() => { setOpen('recall'); }}>Recall Invoice</Button>
      {message !== '' && <p role="status">{message}</p>}
      <ul aria-label="Cart">
        {cart.lines.map((line) => (
          <li key={line.id}>{`${line.description} × ${String(line.quantity)}`}</li>
        ))}
      </ul>
      {open === 'select' && (
        <SelectInvoiceDialog
          {...Context}
          storeId={1}
          onClose={() => { setOpen(null); }}
          onRetrieve={(document, items) => { recall(retrievedReply(document, items)); }}
          onRetrieveSelected={() => { setOpen(null); }}
        />
      )}
      {open === 'recall' && <RecallInvoiceDialog storeId={1} onClose={() => { setOpen(null); }} onFound={recall} />}
    </main>
  )
}
