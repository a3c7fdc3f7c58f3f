import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { isWrongShapeReply, readReply } from '../../platform/api/readReply.ts'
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

const ListOrEmpty = z.preprocess((data) => data ?? [], RecordList)

// An envelope's data read by its schema; these reads never restarted set-up on a refusal.
const salesRead = <Reply extends z.ZodType, Params = undefined>(path: string | ((params: Params) => string), reply: Reply, label: string) =>
  endpoint<Reply, Params>({ method: 'GET', path, reply, label, read: 'envelope', options: { restartSetup: false } })

const getPriceProfiles = salesRead('/sales/price-profiles', ListOrEmpty, 'Price profiles')
const getInvoices = salesRead((search: string) => `/sales/invoices${search}`, ListOrEmpty, 'Invoices')
const getReceipts = salesRead((search: string) => `/sales/receipts${search}`, ListOrEmpty, 'Receipts')
const getInvoice = salesRead(({ code, storeId }: { code: string; storeId: number | string }) => `/sales/invoices/${encodeURIComponent(code)}?storeId=${encodeURIComponent(String(storeId))}`, record({}), 'Invoice')
const getPrintData = salesRead((path: string) => path, record({}), 'Receipt print data')

export const fetchPriceProfiles = () =>
  remoteCall('Error fetching price profiles:', withStatus('Failed to fetch price profiles: '), () => getPriceProfiles())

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
const getCategories = salesRead('/sales/categories', z.preprocess((data) => data ?? [], z.array(CategoryRecord)), 'Categories')

export async function fetchCategories(force = false): Promise<Category[]> {
  if (!force) {
    const saved = await LocalDatabase.getCategories().catch(() => [])
    if (saved.length > 0) return readReply(z.array(CategoryRecord), saved, 'Saved categories')
  }
  const categories = await remoteCall('Error fetching categories:', withStatus('Failed to fetch categories: '), () => getCategories())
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

const getSalesAgents = endpoint({
  method: 'GET',
  path: '/sales/agents',
  reply: z.array(z.unknown()),
  label: 'Sales agents',
  access: 'stored-session',
  read: 'data-or-envelope',
  options: { restartSetup: false },
})

// Only a call that got no answer falls back to the list kept for the outlet;
// an answer that is not a list is a failure of the service.
function unanswered(error: unknown): boolean {
  const { status, kind } = failureOf(error)
  return status === 0 && kind !== 'malformed' && !isWrongShapeReply(error)
}

function agentsFailure(error: unknown): SalesServiceError {
  if (unanswered(error)) return new SalesServiceError(AgentsOfflineText, 0)
  return new SalesServiceError(AgentsFailedText, isWrongShapeReply(error) ? 200 : failureOf(error).status)
}

export async function fetchSalesAgents(): Promise<unknown[]> {
  const scope = SettingsService.getScope()
  let agents: unknown[]
  try {
    agents = await getSalesAgents()
  } catch (error) {
    console.error('SalesService: Error fetching sales agents:', error)
    const stored = unanswered(error) ? storedAgents(scope) : null
    if (stored) return stored
    throw agentsFailure(error)
  }
  if (SettingsService.getScope() !== scope) throw new SalesServiceError(AgentsOutletChangedText, 0)
  try {
    localStorage.setItem(salesAgentsKey(scope), JSON.stringify(agents))
  } catch (error) {
    console.warn('SalesService: Could not keep the sales agents:', error)
  }
  return agents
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
    () => getInvoice({ params: { code, storeId } }),
  )

export const fetchInvoiceList = (typeId?: number | null, search?: string | null) =>
  remoteCall('Error fetching invoices:', withStatus('Failed to retrieve invoices: '), () => getInvoices({ params: query({ typeId: typeId === null || typeId === undefined ? null : String(typeId), search }) }))

export const searchReceipts = (q?: string | null, dateFrom?: string | null, dateTo?: string | null) =>
  remoteCall('Error searching receipts:', withStatus('Failed to search receipts: '), () => getReceipts({ params: query({ q, dateFrom, dateTo }) }))

// Print data of a committed sale, or null when the service has no such receipt.
async function printData(path: string, logLine: string): Promise<Record<string, unknown> | null> {
  try {
    return await remoteCall(logLine, withStatus('Failed to get receipt print data: '), () => getPrintData({ params: path }))
  } catch (error) {
    if (error instanceof SalesServiceError && error.status === 404) return null
    throw error
  }
}

export const getReceiptPrintData = (receiptNo: string) =>
  printData(`/sales/receipts/${encodeURIComponent(receiptNo)}/print-data`, 'Error getting receipt print data:')

export const getWaybillPrintData = (receiptNo: string) => printData(`/sales/waybill/${encodeURIComponent(receiptNo)}`, 'Error getting waybill print data:')
