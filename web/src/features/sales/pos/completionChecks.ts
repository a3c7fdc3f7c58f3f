// What must hold before a sale is sent, checked in this order; the first
// failure is shown and nothing is sent.

export interface CompletionFacts {
  printWaybill: boolean
  recipientName: string
  recipientAddress: string
  // A completed sale whose dialog is still open.
  completed: boolean
  lineCount: number
  requireCustomer: boolean
  // Null when no customer is chosen; 0 is the cash customer.
  customerId: number | string | null
  salesAgentEnabled: boolean
  salesAgentEnforced: boolean
  salesAgentChosen: boolean
  documentRecalled: boolean
  outstanding: number
  asyncSales: boolean
  hasCreditPayment: boolean
  allowCreditInAsyncSales: boolean
}

// `silent`: the second press of a completed sale is ignored without a word.
export type CompletionRefusal = { silent: true } | { silent: false; message: string }

export const WaybillDetailsText = 'Recipient name and delivery address are required for a waybill.'
export const EmptyCartText = 'Cannot submit sale with empty cart'
export const CustomerRequiredText = 'Please select a customer. Cash Customer is not allowed when customer enforcement is enabled.'
export const SalesAgentRequiredText = 'Please select a sales agent before completing the sale.'
export const AsyncCreditText = 'Credit payment is not allowed while async sales mode is enabled for this outlet.'
export const outstandingText = (amount: string): string => `Outstanding balance: ${amount}. Please complete payment.`

const refuse = (message: string): CompletionRefusal => ({ silent: false, message })

export function completionRefusal(facts: CompletionFacts, money: (amount: number) => string): CompletionRefusal | null {
  if (facts.printWaybill && (facts.recipientName.trim() === '' || facts.recipientAddress.trim() === '')) return refuse(WaybillDetailsText)
  if (facts.completed) return { silent: true }
  if (facts.lineCount === 0) return refuse(EmptyCartText)
  if (facts.requireCustomer && (facts.customerId === null || String(facts.customerId) === '0')) return refuse(CustomerRequiredText)
  if (facts.salesAgentEnabled && facts.salesAgentEnforced && !facts.salesAgentChosen && !facts.documentRecalled) return refuse(SalesAgentRequiredText)
  if (facts.outstanding > 0) return refuse(outstandingText(money(facts.outstanding)))
  if (facts.asyncSales && facts.hasCreditPayment && !facts.allowCreditInAsyncSales) return refuse(AsyncCreditText)
  return null
}
