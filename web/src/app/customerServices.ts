// The customer area's services arrive with their first use, not with the page
// before sign-in. Each caller already treats a call that fails as a failed
// read or write, and a fetch that fails is one.
export const customerService = () => import('../features/customers/customerService.ts').then((module) => module.CustomerService)
export const pendingCouponService = () =>
  import('../features/customers/pendingCouponService.ts').then((module) => module.PendingCouponService)
