export interface ReceiptItem {
  name?: string
  description?: string
  code?: string
  unit?: string
  quantity: number
  price: number
  bulkPurchaseSavings?: number
  discount?: number
  net?: number
  gross?: number
  tax?: number
  taxKnown?: boolean
}

export interface ReceiptPayment {
  type: string
  amount: number
  reference?: string | null
  cash?: number | null
}

export interface ReceiptCoupon {
  code: string
  value: number
}

export interface ReceiptLoyalty {
  hasLoyalty?: boolean
  pointsEarned?: number | null
  pointsBalance?: number | null
  pointsThreshold?: number | null
  balanceSource?: string | null
  couponEarned?: boolean
  couponCode?: string | null
  couponValue?: number | null
  notifiedCoupons?: ReceiptCoupon[]
}

export interface ReceiptTotals {
  subtotal: number
  discount: number
  bulkDiscount?: number | null
  tax: number
  grandTotal: number
  coupon?: ReceiptCoupon | null
  couponIsInformational?: boolean
  creditBalance?: number | null
  loyalty?: ReceiptLoyalty | null
}

// The model of a printed sale receipt.
export interface ReceiptData {
  receiptNo: string
  offlineReceiptNo?: string | null
  isOffline?: boolean
  isDuplicate?: boolean
  timestamp: string
  businessInfo: { name?: string | null; outletName?: string | null; address?: string | null; phone?: string | null; email?: string | null; website?: string | null }
  deviceInfo?: { name?: string | null } | null
  cashierInfo?: { name?: string | null } | null
  customer?: { id: number | string; name?: string | null } | null
  items: ReceiptItem[]
  payments: ReceiptPayment[]
  totals: ReceiptTotals
  hash?: string | null
  currency?: { code?: string; locale?: string }
  receiptSettings?: Record<string, unknown>
  staffScoreBarcode?: string | null
  salesAgentName?: string | null
  verificationUrl?: string | null
  documentVersion?: number | null
  approvalSessionId?: string | null
  // A completed sale whose committed receipt could not be loaded.
  authoritativeReceiptUnavailable?: boolean
}
