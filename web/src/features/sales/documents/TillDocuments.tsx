import { useEffect, useRef, useState } from 'react'
import { useLocation, useNavigate } from 'react-router-dom'
import { showToast } from '../../../kit/toastStore.ts'
import type { CartApi } from '../cart/index.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { getPriceProfile, setPriceProfile } from '../selections.ts'
import { InvoicePreviewDialog, type DocumentContext } from './InvoicePreviewDialog.tsx'
import { RecallInvoiceDialog } from './RecallInvoiceDialog.tsx'
import { mergeSelected, recallAtTill, recallMerged, type TillScreen } from './recallAtTill.ts'
import { retrievedReply } from './retrievedDocument.ts'
import { SelectInvoiceDialog } from './SelectInvoiceDialog.tsx'
import { DocumentTypes, type DocumentItem, type FullDocument, type SavedDocumentEntry } from './savedDocument.ts'
import { loadFullDocument } from './savedDocumentsQueries.ts'

export type TillDocumentDialog = 'selectInvoice' | 'recallInvoice' | 'layaways' | null

interface TillDocumentsProps extends DocumentContext {
  open: TillDocumentDialog
  onClose: () => void
  cart: CartApi
  catalogue: readonly SalesProduct[]
  screen: TillScreen
  storeId: number | string | null
  // The pro-forma screen prices wholesale or retail as the document it loads
  // (told after the document's profile is stored).
  onDocumentPricing?: (wholesale: boolean) => void
}

// A document handed over from another selling screen.
interface HandedOver {
  recalledDocument?: { reply: unknown; typeId: number | null }
}

const NoStoreText = 'No store selected. Please select a store first.'

// The saved documents brought back into the cart at the till: Select Invoice
// (one previewed, or several merged), a code looked up, layaways.
export function TillDocuments({ open, onClose, cart, catalogue, screen, storeId, onDocumentPricing, ...context }: TillDocumentsProps) {
  const navigate = useNavigate()
  const location = useLocation()
  const [preview, setPreview] = useState<{ document: FullDocument; retrieve: (items: DocumentItem[]) => void } | null>(null)
  const handedOver = useRef(false)

  const bringBack = (reply: unknown, typeId: number | null): void => {
    const recall = recallAtTill(reply, typeId, screen, catalogue, getPriceProfile())
    if (recall.kind === 'redirect') {
      showToast(`Redirecting to ${recall.target.label}...`, 'info')
      navigate(recall.target.path, { state: { recalledDocument: { reply, typeId } } satisfies HandedOver })
      return
    }
    if (recall.kind === 'document') {
      setPriceProfile(recall.cart.profile)
      onDocumentPricing?.(recall.cart.recalled.wholesale === true)
    }
    cart.recall(recall.cart)
  }

  // A handed-over document wins over the stored cart, once.
  const given = (location.state as HandedOver | null)?.recalledDocument
  useEffect(() => {
    if (!given || handedOver.current || !cart.hydrated) return
    handedOver.current = true
    bringBack(given.reply, given.typeId)
    navigate(location.pathname, { replace: true, state: null })
  })

  const retrieveSelected = async (entries: SavedDocumentEntry[]): Promise<void> => {
    if (storeId === null) {
      showToast(NoStoreText, 'warning')
      return
    }
    onClose()
    if (entries.length === 1) {
      try {
        const document = await loadFullDocument(entries[0], storeId)
        setPreview({ document, retrieve: (items) => { bringBack(retrievedReply(document, items), document.typeId) } })
      } catch {
        showToast('Failed to load invoice details.', 'error')
      }
      return
    }
    const outcome = await mergeSelected(entries, storeId)
    if (!outcome.ok) {
      showToast(outcome.message, 'error')
      return
    }
    const { merged } = outcome
    if (merged.skipped !== null) showToast(merged.skipped, 'warning')
    setPreview({
      document: merged.preview,
      retrieve: (items) => {
        const recalled = recallMerged(merged, items, screen, catalogue, getPriceProfile())
        setPriceProfile(recalled.profile)
        onDocumentPricing?.(recalled.recalled.wholesale === true)
        cart.recall(recalled)
      },
    })
  }

  return (
    <>
      {(open === 'selectInvoice' || open === 'layaways') &&
        (storeId === null ? (
          <NoStore onClose={onClose} />
        ) : (
          <SelectInvoiceDialog
            {...context}
            storeId={storeId}
            initialFilter={open === 'layaways' ? DocumentTypes.Layaway : 'all'}
            onClose={onClose}
            onRetrieve={(document, items) => {
              onClose()
              bringBack(retrievedReply(document, items), document.typeId)
            }}
            onRetrieveSelected={(entries) => void retrieveSelected(entries)}
          />
        ))}
      {open === 'recallInvoice' && (
        <RecallInvoiceDialog
          storeId={storeId}
          onClose={onClose}
          onFound={(reply) => {
            onClose()
            bringBack(reply, null)
          }}
        />
      )}
      {preview && (
        <InvoicePreviewDialog
          {...context}
          document={preview.document}
          onClose={() => {
            setPreview(null)
          }}
          onRetrieve={(_document, items) => {
            preview.retrieve(items)
            setPreview(null)
          }}
        />
      )}
    </>
  )
}

function NoStore({ onClose }: { onClose: () => void }) {
  useEffect(() => {
    showToast(NoStoreText, 'warning')
    onClose()
  }, [onClose])
  return null
}
