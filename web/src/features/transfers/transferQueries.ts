import { queryOptions, useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { InventoryOperationsService } from '../../shared/inventoryOperations/inventoryOperationsService.ts'
import { stockKeys } from '../../shared/stock/keys.ts'
import { storeKeys } from '../../shared/stores/keys.ts'
import { fetchAllStores, storesOf } from '../../shared/stores/storeList.ts'
import { requisitionKeys, transferKeys, transferProductKeys } from './queryKeys.ts'
import { getTransferProducts } from './transferProducts.ts'
import { TransferService } from './transferService.ts'

export const requisitions = () => queryOptions({ queryKey: requisitionKeys.lists(), queryFn: () => InventoryOperationsService.transferRequests() })

export const useTransfers = () => useQuery({ queryKey: transferKeys.lists(), queryFn: ({ signal }) => TransferService.getTransfers(signal), retry: false })

export const useTransfer = (id: string) => useQuery({ queryKey: transferKeys.detail(id), queryFn: ({ signal }) => TransferService.getTransferWithItems(id, signal), retry: false })

export const useAllStores = () => useQuery({ queryKey: storeKeys.list('all'), queryFn: async () => storesOf(await fetchAllStores()), retry: false })

// The product list is read once per visit and kept while the wizard is open.
export const useTransferProducts = () => useQuery({ ...getTransferProducts.query(transferProductKeys.lists()), retry: false, staleTime: 5 * 60_000 })

// After anything that moves stock: the transfers and every stock figure are read again.
export function settleStockMove(client: QueryClient): Promise<unknown> {
  return Promise.all([
    client.invalidateQueries({ queryKey: transferKeys.all }),
    client.invalidateQueries({ queryKey: transferProductKeys.all }),
    client.invalidateQueries({ queryKey: stockKeys.all }),
  ])
}

export const useSettleStockMove = () => {
  const client = useQueryClient()
  return () => settleStockMove(client)
}
