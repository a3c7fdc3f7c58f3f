import { keyFamily } from '../../platform/query/keyFamily.ts'

// One key family per resource of the order desk.
export const storefrontSalesOrderKeys = keyFamily('storefront-sales-orders')
export const deliveryOrderKeys = keyFamily('storefront-delivery-orders')
export const openCartKeys = keyFamily('storefront-open-carts')

// The storefront's configuration.
export const storefrontConfigKeys = keyFamily('storefront-config')
export const storefrontLogisticsKeys = keyFamily('storefront-logistics')
export const storefrontOutletKeys = keyFamily('storefront-outlets')
export const storefrontFilterKeys = keyFamily('storefront-filters')
export const notificationRuleKeys = keyFamily('storefront-notification-rules')
export const notificationConnectionKeys = keyFamily('storefront-notification-connection')
