import { keyFamily } from '../../platform/query/keyFamily.ts'

// One key family per resource of the order desk.
export const storefrontSalesOrderKeys = keyFamily('storefront-sales-orders')
export const deliveryOrderKeys = keyFamily('storefront-delivery-orders')
export const openCartKeys = keyFamily('storefront-open-carts')
