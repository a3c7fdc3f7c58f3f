export const SavedInvoiceNotFoundText = 'The saved invoice could not be found. Open Proforma Invoices and refresh the list.'
export const SavedInvoiceFailedText = 'The saved invoice could not be opened.'

// Where a just-saved pro-forma invoice opens in fulfilment, found by its code;
// the pro-forma screen's "View Invoice" goes there. The lookup arrives with
// its first use, so the route table carries only this.
export async function savedInvoiceAddress(code: string): Promise<{ path: string } | { failure: string }> {
  try {
    const [{ FulfilmentService }, { invoicePath }] = await Promise.all([import('./fulfilmentService.ts'), import('./fulfilmentRules.ts')])
    const invoiceId = await FulfilmentService.resolve(code)
    return invoiceId === null ? { failure: SavedInvoiceNotFoundText } : { path: invoicePath(invoiceId) }
  } catch {
    return { failure: SavedInvoiceFailedText }
  }
}
