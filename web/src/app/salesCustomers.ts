import type { Customer } from '../features/customers/customerRecord.ts'
import type { CustomerSource } from '../features/sales/pos/customerSource.ts'
import { customerService, pendingCouponService } from './customerServices.ts'

// The selling screens choose and create customers through the customers service.
const forTheCart = (customer: Customer) => ({ ...customer, email: customer.emailAddress })

export const salesCustomers: CustomerSource = {
  loadCustomers: async () => (await (await customerService()).fetchCustomers()).map(forTheCart),
  createCustomer: async (customer) => {
    const reply = await (await customerService()).createCustomer(customer)
    return reply.success ? { success: true, data: forTheCart(reply.data) } : { success: false, error: reply.error }
  },
  pendingCoupons: {
    load: async () => (await pendingCouponService()).fetchPendingCoupons(),
    handleNotification: async (notification) => (await pendingCouponService()).handleNotification(notification),
    forCustomer: async (customerId) => (await pendingCouponService()).getForCustomer(customerId),
    syncAfterSale: async (change) => (await pendingCouponService()).syncAfterSale(change),
  },
}
