import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { salesAgentsKey } from '../../platform/storage/storageKeys.ts'
import { failureOf } from '../../shared/serviceCalls/failureOf.ts'
import { RecordList } from '../../shared/serviceCalls/replies.ts'
import { record } from './readers.ts'
import { remoteCall, SalesServiceError, withStatus } from '../../shared/serviceCalls/remoteCall.ts'

// The sales calls that only read.

export const AgentsOfflineText = 'Connect to load staff before selecting a sales agent.'
export const AgentsFailedText = 'Unable to load sales agents. Please retry.'
export const AgentsOutletChangedText = 'The selected outlet changed. Reload staff.'
export const InvoiceNotFoundText = 'The invoice number entered does not exist or has already been completed.'

const listOrEmpty = (data: unknown, what: string) => (data === null || data === undefined ? [] : readReply(RecordList, data, what))

export const fetchPriceProfiles = () =>
  remoteCall('Error fetching price profiles:', withStatus('Failed to fetch price profiles: '), async () =>
    listOrEmpty((await ApiClient.get('/sales/price-profiles')).data, 'Price profiles'),
  )

const CategoryRecord = record({
  id: z.union([z.number(), z.string()]).transform((id) => Math.trunc(Number(id))),
  universalId: z.unknown().optional(),
  description: z.string().catch(''),
  departmentId: z.unknown().optional(),
}).transform((row) => ({
  id: row.id,
  universalId: row.universalId ?? '',
  description: row.description,
  name: row.description,
  displayName: row.description,
  departmentId: row.departmentId ?? 0,
}))
export type Category = z.output<typeof CategoryRecord>

export async function fetchCategories(force = false): Promise<Category[]> {
  if (!force) {
    const saved = await LocalDatabase.getCategories().catch(() => [])
    if (saved.length > 0) return readReply(z.array(CategoryRecord), saved, 'Saved categories')
  }
  const categories = await remoteCall('Error fetching categories:', withStatus('Failed to fetch categories: '), async () =>
    readReply(z.array(CategoryRecord), (await ApiClient.get('/sales/categories')).data ?? [], 'Categories'),
  )
  LocalDatabase.saveCategories(categories).catch((error: unknown) => {
    console.error('SalesService: Error saving categories:', error)
  })
  return categories
}

function storedAgents(scope: string): unknown[] | null {
  try {
    const value = JSON.parse(localStorage.getItem(salesAgentsKey(scope)) ?? 'null') as unknown
    return Array.isArray(value) ? value : null
  } catch {
    return null
  }
}

export async function fetchSalesAgents(): Promise<unknown[]> {
  const scope = SettingsService.getScope()
  let data: unknown
  try {
    const envelope = await ApiClient.get('/sales/agents')
    data = envelope.data ?? envelope
  } catch (error) {
    console.error('SalesService: Error fetching sales agents:', error)
    const { status, kind } = failureOf(error)
    if (status === 0 && kind !== 'malformed') {
      const stored = storedAgents(scope)
      if (stored) return stored
      throw new SalesServiceError(AgentsOfflineText, 0)
    }
    throw new SalesServiceError(AgentsFailedText, status)
  }
  const agents = z.array(z.unknown()).safeParse(data)
  if (!agents.success) throw new SalesServiceError(AgentsFailedText, 200)
  if (SettingsService.getScope() !== scope) throw new SalesServiceError(AgentsOutletChangedText, 0)
  try {
    localStorage.setItem(salesAgentsKey(scope), JSON.stringify(agents.data))
  } catch (error) {
    console.warn('SalesService: Could not keep the sales agents:', error)
  }
  return agents.data
}

const query = (values: Record<string, string | null | undefined>): string => {
  const params = new URLSearchParams()
  for (const [name, value] of Object.entries(values)) if (value !== null && value !== undefined && value !== '') params.set(name, value)
  const text = params.toString()
  return text === '' ? '' : `?${text}`
}

export const fetchInvoiceByCode = (code: string, storeId: number | string) =>
  remoteCall(
    'Error fetching invoice:',
    (status) => (status === 404 ? InvoiceNotFoundText : `Failed to retrieve invoice: ${String(status)}`),
    async () => readReply(record({}), (await ApiClient.get(`/sales/invoices/${encodeURIComponent(code)}?storeId=${encodeURIComponent(String(storeId))}`)).data, 'Invoice'),
  )

export const fetchInvoiceList = (typeId?: number | null, search?: string | null) =>
  remoteCall('Error fetching invoices:', withStatus('Failed to retrieve invoices: '), async () =>
    listOrEmpty((await ApiClient.get(`/sales/invoices${query({ typeId: typeId === null || typeId === undefined ? null : String(typeId), search })}`)).data, 'Invoices'),
  )

export const searchReceipts = (q?: string | null, dateFrom?: string | null, dateTo?: string | null) =>
  remoteCall('Error searching receipts:', withStatus('Failed to search receipts: '), async () =>
    listOrEmpty((await ApiClient.get(`/sales/receipts${query({ q, dateFrom, dateTo })}`)).data, 'Receipts'),
  )

// Print data of a committed sale, or null when the service has no such receipt.
async function printData(path: string, logLine: string): Promise<Record<string, unknown> | null> {
  try {
    return await remoteCall(logLine, withStatus('Failed to get receipt print data: '), async () =>
      readReply(record({}), (await ApiClient.get(path)).data, 'Receipt print data'),
    )
  } catch (error) {
    if (error instanceof SalesServiceError && error.status === 404) return null
    throw error
  }
}

export const getReceiptPrintData = (receiptNo: string) =>
  printData(`/sales/receipts/${encodeURIComponent(receiptNo)}/print-data`, 'Error getting receipt print data:')

export const getWaybillPrintData = (receiptNo: string) => printData(`/sales/waybill/${encodeURIComponent(receiptNo)}`, 'Error getting waybill print data:')
