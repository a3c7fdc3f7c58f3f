import { useMutation, useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { layawayKeys, savedInvoiceKeys } from '../queryKeys.ts'
import { SalesService } from '../salesService.ts'
import { DocumentTypes, readEntries, readFullDocument, type FullDocument, type SavedDocumentEntry } from './savedDocument.ts'

export type TypeFilter = 'all' | 0 | 1 | 2

const asList = (value: unknown): unknown[] => (Array.isArray(value) ? value : [])

async function loadEntries(filter: TypeFilter): Promise<SavedDocumentEntry[]> {
  const invoices = async () => readEntries(asList(await SalesService.fetchInvoiceList(filter === 'all' ? null : filter)), false)
  const layaways = async () => readEntries(asList(await SalesService.fetchLayawayList()), true)
  if (filter === DocumentTypes.Layaway) return layaways()
  if (filter !== 'all') return invoices()
  const [first, second] = await Promise.all([invoices(), layaways()])
  return [...first, ...second]
}

// The saved documents of one type (layaways from their own list; "all" joins both).
export function useSavedDocuments(filter: TypeFilter, enabled: boolean) {
  return useQuery({
    queryKey: filter === DocumentTypes.Layaway ? layawayKeys.list('') : savedInvoiceKeys.list({ filter }),
    queryFn: () => loadEntries(filter),
    enabled,
  })
}

export async function loadFullDocument(entry: Pick<SavedDocumentEntry, 'isLayaway' | 'layawayId' | 'invoiceNo' | 'typeId'>, storeId: number | string): Promise<FullDocument> {
  const reply = entry.isLayaway && entry.layawayId !== null ? await SalesService.fetchLayawayById(entry.layawayId) : await SalesService.fetchInvoiceByCode(entry.invoiceNo, storeId)
  return readFullDocument(reply, entry.typeId)
}

// Deleting sends once; the lists reload afterwards.
export function useDeleteSavedDocument() {
  const queryClient = useQueryClient()
  return useMutation({
    mutationFn: (entry: SavedDocumentEntry) =>
      entry.isLayaway && entry.layawayId !== null ? SalesService.deleteLayaway(entry.layawayId) : SalesService.deleteInvoice(entry.id),
    onSuccess: () => savedDocumentsChanged(queryClient),
  })
}

// A document saved or deleted: the lists read it again.
export async function savedDocumentsChanged(queryClient: QueryClient): Promise<void> {
  await Promise.all([
    queryClient.invalidateQueries({ queryKey: savedInvoiceKeys.all }),
    queryClient.invalidateQueries({ queryKey: layawayKeys.all }),
  ])
}
