import { queryOptions } from '@tanstack/react-query'
import { OrderDeskService } from './orderDeskService.ts'
import { deliveryOrderKeys, openCartKeys, storefrontSalesOrderKeys } from './queryKeys.ts'

type Period = { from: string; to: string }

// The query options of the order desk's lists, one per period.
export const OrderDeskQueries = {
  deliveryOrders: (period: Period) => queryOptions({ queryKey: deliveryOrderKeys.list({ from: period.from, to: period.to }), queryFn: ({ signal }) => OrderDeskService.deliveryOrders(period, signal) }),
  openCarts: (period: Period) => queryOptions({ queryKey: openCartKeys.list({ from: period.from, to: period.to }), queryFn: ({ signal }) => OrderDeskService.openCarts(period, signal) }),
  salesOrders: (from: string, to: string) => queryOptions({ queryKey: storefrontSalesOrderKeys.list({ from, to }), queryFn: ({ signal }) => OrderDeskService.salesOrders({ from, to }, signal) }),
}
