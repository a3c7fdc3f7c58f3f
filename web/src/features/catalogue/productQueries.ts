import { keepPreviousData, useMutation, useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import type { ProductPayload } from './productPayload.ts'
import { useWrite } from '../../shared/attemptKeys/index.ts'
import { bulkEndpoint, ProductService, type BulkWrite } from './productService.ts'
import { productKeys } from '../../shared/products/keys.ts'
import { stockKeys } from '../../shared/stock/keys.ts'
import { classificationKeys, serviceKeys } from './queryKeys.ts'
import { ServiceCatalogueService } from './serviceCatalogueService.ts'

const Minute = 60_000

export function useProducts(includeInactive: boolean) {
  return useQuery({
    queryKey: productKeys.list({ includeInactive }),
    queryFn: () => ProductService.getProducts(includeInactive),
    staleTime: 10 * Minute,
    gcTime: 30 * Minute,
    placeholderData: keepPreviousData,
  })
}

export function useProduct(id: number) {
  return useQuery({ queryKey: productKeys.detail(id), queryFn: () => ProductService.getProduct(id), staleTime: Minute, gcTime: 5 * Minute, enabled: id > 0 })
}

export function useServices(includeInactive: boolean) {
  return useQuery({ queryKey: serviceKeys.list({ includeInactive }), queryFn: () => ServiceCatalogueService.getServices(includeInactive), staleTime: 5 * Minute })
}

export function useService(id: number) {
  return useQuery({ queryKey: serviceKeys.detail(id), queryFn: () => ServiceCatalogueService.getService(id), enabled: id > 0 })
}

const classification = {
  categories: ProductService.getCategories,
  departments: ProductService.getDepartments,
  manufacturers: ProductService.getManufacturers,
}

export function useClassification(kind: keyof typeof classification) {
  return useQuery({ queryKey: classificationKeys.of(kind), queryFn: classification[kind], staleTime: Infinity, gcTime: 30 * Minute })
}

export function useUniversalSearch(search: string, enabled: boolean) {
  return useQuery({ queryKey: productKeys.universal(search), queryFn: () => ProductService.searchUniversalProducts(search), staleTime: 5 * Minute, enabled })
}

export function useInventoryTracker(id: number, from: string, to: string, storeId: number | null) {
  return useQuery({ queryKey: stockKeys.movements(id, from, to, storeId), queryFn: () => ProductService.getInventoryTracker(id, from, to, storeId), staleTime: 5 * Minute })
}

const refetchProducts = (client: QueryClient): Promise<unknown> =>
  Promise.all([client.refetchQueries({ queryKey: productKeys.lists() }, { throwOnError: true }), client.refetchQueries({ queryKey: serviceKeys.all }, { throwOnError: true })])

// Refetches every product list (and the service catalogue), and the stock
// lists, which show the products' names, prices and states too; a failure of
// the refetch is thrown, so the caller can say the list may be stale.
export const reloadCatalogue = (client: QueryClient): Promise<unknown> =>
  Promise.all([refetchProducts(client), client.invalidateQueries({ queryKey: stockKeys.lists() }, { throwOnError: true })])

// The catalogue's single-record writes carry no attempt key: each is sent once.
export function useProductWrites() {
  const client = useQueryClient()
  const detailChanged = (id: number) => client.invalidateQueries({ queryKey: productKeys.detail(id) })
  return {
    client,
    create: useMutation({ mutationFn: (payload: ProductPayload) => ProductService.createProduct(payload) }),
    update: useMutation({
      mutationFn: ({ id, payload }: { id: number; payload: ProductPayload }) => ProductService.updateProduct(id, payload),
      onSuccess: (_, { id }) => detailChanged(id),
    }),
    remove: useMutation({ mutationFn: (id: number) => ProductService.deleteProduct(id), onSuccess: (_, id) => detailChanged(id) }),
    status: useMutation({ mutationFn: ({ id, active }: { id: number; active: boolean }) => ProductService.updateProductStatus(id, active), onSuccess: (_, { id }) => detailChanged(id) }),
    unlink: useMutation({ mutationFn: (id: number) => ProductService.unlinkUniversalProduct(id), onSuccess: (_, id) => detailChanged(id) }),
    link: useMutation({
      mutationFn: ({ id, universalId, numerator, denominator }: { id: number; universalId: number; numerator: number; denominator: number }) => ProductService.linkUniversalProduct(id, universalId, numerator, denominator),
      onSuccess: (_, { id }) => detailChanged(id),
    }),
  }
}

// What a bulk write may have changed: the lists, and after a merge the stock of
// the merged products, which now sits on the target: no figure from before,
// wherever it is cached, may be shown again.
// A figure on screen (the stock list the bulk bar sits on) is fetched anew
// rather than dropped, which would leave the screen holding the old one.
export const bulkChanged = (client: QueryClient): Promise<unknown> => {
  client.removeQueries({ queryKey: stockKeys.all, type: 'inactive' })
  return Promise.all([refetchProducts(client), client.invalidateQueries({ queryKey: stockKeys.all }, { throwOnError: true })])
}

// The writes over a selection go out under a key that belongs to their body.
export function useBulkWrite() {
  const client = useQueryClient()
  return useWrite<BulkWrite, number | null>({
    endpoint: bulkEndpoint,
    kind: 'catalogue-bulk',
    scope: 'selection',
    send: (body, signal) => ProductService.bulkWrite(body, signal),
    reload: () => bulkChanged(client),
  })
}
