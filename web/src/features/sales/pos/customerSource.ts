import type { CartCustomer } from '../cart/index.ts'
import type { CreateCustomer } from '../panels/index.ts'
import type { PendingCouponStore } from './postSale.ts'

// Where the till finds and creates customers; the application hands it in.
export interface CustomerSource {
  loadCustomers: () => Promise<CartCustomer[]>
  createCustomer: CreateCustomer
  pendingCoupons?: PendingCouponStore
}
