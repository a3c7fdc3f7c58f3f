// The selling vocabulary shared by the sales calls and the screens.

export const PaymentMode = { CASH: 0, CARD: 2, CREDIT: 3, BANK: 4 } as const
export const CartItemType = { PRODUCTS: 0, SERVICES: 1, COMBO: 2, EXPENSES: 3 } as const
// A combo line goes to the service with this type.
export const ComboRequestType = 3

export interface PriceProfile {
  id: number
  description: string
}

export const DEFAULT_PROFILE: PriceProfile = { id: -1, description: 'Use outlet default' }
export const RETAIL_PROFILE: PriceProfile = { id: 0, description: 'Retail' }

export type { SalesStore } from '../../shared/stores/storeList.ts'

export const NoStoreText = 'No store selected. Please select a store first.'
export const NoDeviceText = 'Device not registered. Please complete device registration first.'
