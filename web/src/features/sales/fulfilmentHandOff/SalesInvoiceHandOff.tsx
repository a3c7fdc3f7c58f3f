import { useQueryClient } from '@tanstack/react-query'
import { useEffect, useRef, useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { showToast } from '../../../kit/toastStore.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { cartRulesFrom } from '../cart/index.ts'
import { InvoicePreviewDialog } from '../documents/InvoicePreviewDialog.tsx'
import { retrievedReply } from '../documents/retrievedDocument.ts'
import { readFullDocument, type FullDocument } from '../documents/savedDocument.ts'
import { SalesService } from '../salesService.ts'
import { getCurrentStore } from '../selections.ts'
import { handToCart, sellingScreenFor } from './handToCart.ts'
import { reloadInvoice, type HandOffAction, type HandOffInvoice } from './invoiceReload.ts'
import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'

const ProformaType = 0

// Fulfilment's Edit Invoice, Reprint Invoice and Recall into POS on the selling
// side: the invoice read again by its number, then the pro-forma screen to edit
// it, or the invoice preview to print it or hand its lines to a selling screen.
export function SalesInvoiceHandOff({ action, invoice, onClose }: { action: HandOffAction; invoice: HandOffInvoice; onClose: () => void }) {
  const navigate = useNavigate()
  const queryClient = useQueryClient()
  const { config, getCurrencyInfo } = useSettings()
  const { hasRole } = useAuth()
  const [preview, setPreview] = useState<FullDocument | null>(null)
  const close = useRef(onClose)
  useEffect(() => {
    close.current = onClose
  }, [onClose])

  // One reload per hand-off, however often the effect runs.
  const reload = useRef<ReturnType<typeof reloadInvoice> | null>(null)

  useEffect(() => {
    let live = true
    reload.current ??= reloadInvoice(action, invoice, { fetchInvoiceByCode: SalesService.fetchInvoiceByCode, currentStore: getCurrentStore })
    void reload.current.then((answer) => {
      if (!live) return
      if ('refused' in answer) {
        showToast(answer.refused, 'error')
        close.current()
      } else if (action === 'edit') {
        navigate(handToCart(queryClient, 'proforma', answer.reply))
      } else {
        setPreview(readFullDocument(answer.reply, ProformaType))
      }
    })
    return () => {
      live = false
    }
  }, [action, invoice, navigate, queryClient])

  if (preview === null) return null
  const currency = getCurrencyInfo()
  return (
    <InvoicePreviewDialog
      document={preview}
      rules={cartRulesFrom(config, true, meetsRule(RoleRules.stockView, hasRole))}
      config={config}
      currency={{ code: currency.code, locale: currency.locale }}
      onClose={onClose}
      onRetrieve={(document, items) => {
        const reply = retrievedReply(document, items)
        navigate(handToCart(queryClient, sellingScreenFor(document.source), reply))
      }}
    />
  )
}
