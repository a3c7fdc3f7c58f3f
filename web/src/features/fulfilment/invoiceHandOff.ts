import type { ComponentType } from 'react'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'

// What fulfilment hands to the selling side: edit a pro-forma invoice on its
// selling screen, reprint it through the invoice preview, or recall it into the
// point of sale. The application composes the selling side in.

export type InvoiceAction = 'edit' | 'reprint' | 'recall'

export interface InvoiceRef {
  invoiceId: string
  invoiceNo: string
  // The store the invoice was saved for; null when the service did not say.
  storeId: string | null
  statusId: number
}

export interface InvoiceHandOffProps {
  action: InvoiceAction
  invoice: InvoiceRef
  onClose: () => void
}

export type InvoiceHandOff = ComponentType<InvoiceHandOffProps>

// What the invoice screens need of the selling side and of the user.
export interface InvoiceActionsHost {
  HandOff: InvoiceHandOff
  canEdit: boolean
}

export const recallLabel = (statusId: number): string => (statusId === 2 ? 'Recall into POS' : 'Recall into POS without completing fulfilment')

export const refOf = (invoice: FulfilmentInvoice): InvoiceRef => ({
  invoiceId: String(invoice.invoiceId),
  invoiceNo: invoice.invoiceNo,
  storeId: invoice.storeId === null ? null : String(invoice.storeId),
  statusId: invoice.statusId,
})
