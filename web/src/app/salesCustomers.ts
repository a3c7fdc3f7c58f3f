import { CustomerService } from '../features/customers/customerService.ts'
import type { Customer } from '../features/customers/customerRecord.ts'
import { PendingCouponService } from '../features/customers/pendingCouponService.ts'
import type { CustomerSource } from '../features/sales/pos/customerSource.ts'

// The selling screens choose and create customers through the customers service.
const forTheCart = (customer: Customer) => ({ ...customer, email: customer.emailAddress })

export const salesCustomers: CustomerSource = {
  loadCustomers: async () => (await CustomerService.fetchCustomers()).map(forTheCart),
  createCustomer: async (customer) => {
    const reply = await CustomerService.createCustomer(customer)
    return reply.success ? { success: true, data: forTheCart(reply.data) } : { success: false, error: reply.error }
  },
  pendingCoupons: {
    load: () => PendingCouponService.fetchPendingCoupons(),
    handleNotification: (notification) => PendingCouponService.handleNotification(notification),
    forCustomer: (customerId) => PendingCouponService.getForCustomer(customerId),
    syncAfterSale: (change) => PendingCouponService.syncAfterSale(change),
  },
}
