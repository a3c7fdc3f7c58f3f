// The point of sale's description of a sale, as the request builders read it.

export interface Party {
  id?: number | string | null
  name?: string | null
  username?: string | null
}

export interface DraftComboItem {
  productId?: number | string
  id?: number | string
  quantity: number
}

export interface DraftLine {
  id?: number | string
  itemId?: number | string | null
  type?: number | string | null
  isCombo?: boolean
  quantity: number
  price: number
  percentDiscount?: number
  tax?: number
  priceAdjusted?: boolean
  wholesaleId?: number | null
  wholesaleQuantity?: number | null
  wholesaleDescription?: string | null
  existingId?: number | null
  name?: string | null
  description?: string | null
  watched?: boolean
  comboItems?: readonly DraftComboItem[]
}

export interface DraftPayment {
  type: string
  amount: number
  accountId?: number | null
  cash?: number | null
  reference?: string | null
  description?: string | null
  depositId?: number | null
}

export interface DeliveryInfo {
  name?: string | null
  address?: string | null
  email?: string | null
  phone?: string | null
}

export interface SaleDraft {
  customer?: Party | null
  items: readonly DraftLine[]
  freeItems?: readonly DraftLine[]
  payments: readonly DraftPayment[]
  layawayId?: number | null
  invoiceId?: number | null
  profileId?: number | null
  invoiceIds?: readonly number[]
  layawayIds?: readonly number[]
  salesAgentId?: number | string | null
  taxMode?: number | null
  interestRate?: number | null
  chargeInterest?: boolean
  delivered?: boolean
  roomId?: number | string | null
  comments?: string | null
  location?: string | null
  preSaleCode?: string | null
  discountAuthorizer?: Party | null
  creditAuthorizer?: Party | null
  watchlistAuthorizer?: Party | null
  coupon?: { couponIds?: readonly (number | string)[]; authorizer?: Party | null } | null
  couponNotification?: { couponIds: readonly (number | string)[] } | null
  deliveryInfo?: DeliveryInfo | null
  paymentSchedule?: { interval: unknown; installments: unknown } | null
  automaticDiscount?: unknown
  uniqueReference?: string | null
}
