import { useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query'
import { goneReadBack, useWrite } from '../../../shared/attemptKeys/index.ts'
import { DeleteLayaway } from '../../../shared/layaways/layawayClient.ts'
import { removeInvoice } from '../invoices.ts'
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

export type DeletedDocument = Pick<SavedDocumentEntry, 'id' | 'isLayaway' | 'layawayId' | 'invoiceNo'>

const isLayaway = (entry: DeletedDocument): entry is DeletedDocument & { layawayId: number } => entry.isLayaway && entry.layawayId !== null

// A delete the service knows by no key: after no answer the saved documents
// are read back, and a document no longer listed was deleted. Each document
// has its own attempt, so one held without an answer holds back no other.
export function useDeleteSavedDocument(documentId: string) {
  const queryClient = useQueryClient()
  return useWrite<DeletedDocument, unknown>({
    endpoint: (entry) => (isLayaway(entry) ? DeleteLayaway : removeInvoice),
    kind: 'saved-document-delete',
    scope: documentId,
    send: (entry, signal) => (isLayaway(entry) ? SalesService.deleteLayaway(entry.layawayId, signal) : SalesService.deleteInvoice(entry.id, signal)),
    readBack: goneReadBack(async (entry) => (await loadEntries(isLayaway(entry) ? DocumentTypes.Layaway : 'all')).some((held) => held.id === entry.id), null, 'the saved documents list'),
    reload: () => savedDocumentsChanged(queryClient),
  })
}

// A document saved or deleted: the lists read it again.
export async function savedDocumentsChanged(queryClient: QueryClient): Promise<void> {
  await Promise.all([
    queryClient.invalidateQueries({ queryKey: savedInvoiceKeys.all }),
    queryClient.invalidateQueries({ queryKey: layawayKeys.all }),
  ])
}
