// The records of the refund calls, as the page reads and sends them.

export interface RefundReceiptLine {
  stockId: number
  productId: number
  description: string
  originalQty: number
  unitPrice: number
  percentDiscount: number
  alreadyRefundedQty: number
  remainingQty: number
}

export interface RefundReceipt {
  receiptNo: string
  date: string
  customerName: string
  items: RefundReceiptLine[]
}

export interface RefundRequest {
  receiptNo: string
  approvalSessionId: string | null
  items: { productId: number; stockId: number; quantity: number; unitPrice: number; percentDiscount: number }[]
}

export interface ActiveRefund {
  refundId: number
  receiptNo: string
  date: string
  enteredBy: string
  statusId: number
  statusName: string
  totalAmount: number
  hasCreditPayment: boolean
  items: { description: string; quantity: number; unitPrice: number; percentageDiscount: number }[]
}
