export type PostingMode = 'ReceiveFrom' | 'PayTo' | 'CustomerDeposit' | 'CustomerRefund' | 'SupplierPayment' | 'SupplierRefund'

export const PostingTitles: Readonly<Record<PostingMode, string>> = {
  ReceiveFrom: 'Receive From',
  PayTo: 'Pay To',
  CustomerDeposit: 'Customer Deposit',
  CustomerRefund: 'Customer Refund',
  SupplierPayment: 'Supplier Payment',
  SupplierRefund: 'Supplier Refund',
}

// 0 cash, 2 card, 4 bank transfer.
export type PaymentMode = 0 | 2 | 4
export const PaymentModes: readonly { value: PaymentMode; label: string }[] = [
  { value: 0, label: 'Cash' },
  { value: 2, label: 'Card' },
  { value: 4, label: 'Bank Transfer' },
]
export const CashAccountId = 1

// Transactors below this id are the service's own system accounts.
export const FirstChoosableTransactorId = 18
export const choosableTransactors = <T extends { transactorId: number }>(transactors: readonly T[]): T[] =>
  transactors.filter((transactor) => transactor.transactorId >= FirstChoosableTransactorId)

export interface MoneyPosting {
  amount: number
  paymentMode: PaymentMode
  paymentAccountId: number
  date: string
  storeId: number
  posId: number
  posName: string
  remarks: string | null
  uniqueReference: string
}

export interface PostingForm {
  amount: number
  paymentMode: PaymentMode
  paymentAccountId: number | null
  date: string
  remarks: string
}

export interface PostingPlace {
  storeId: number | null
  posId: number | null
  posName: string | null
}

export function postingBody(form: PostingForm, place: PostingPlace, uniqueReference: string): MoneyPosting {
  const remarks = form.remarks.trim()
  return {
    amount: form.amount,
    paymentMode: form.paymentMode,
    paymentAccountId: form.paymentMode === 0 ? CashAccountId : (form.paymentAccountId ?? 0),
    date: form.date,
    storeId: place.storeId ?? 0,
    posId: place.posId ?? 0,
    posName: place.posName ?? '',
    remarks: remarks === '' ? null : remarks,
    uniqueReference,
  }
}
