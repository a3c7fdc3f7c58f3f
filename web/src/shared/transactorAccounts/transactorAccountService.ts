import { z } from 'zod'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { ApiError } from '../../platform/api/apiError.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { FileReply } from '../../platform/api/fileReply.ts'
import { isWrongShapeReply } from '../../platform/api/readReply.ts'
import type { MoneyPosting, PostingMode } from './moneyPosting.ts'
import {
  InvalidReportPageText,
  PaymentAccountList,
  ProfileOptionsSchema,
  ReportPageSchema,
  TransactionTypeList,
  TransactorAccountList,
  UploadedFile,
  type TransactionType,
  type PaymentAccount,
  type TransactorAccount,
} from './transactorReaders.ts'

export type ExtensionKind = 'guest' | 'patient'

const Log = 'TransactorAccountService:'

async function logged<T>(label: string, work: () => Promise<T>): Promise<T> {
  try {
    return await work()
  } catch (error) {
    console.error(`${Log} ${label} failed`, error)
    throw error
  }
}

const query = (values: Record<string, string | number | null | undefined>): string => {
  const params = new URLSearchParams()
  for (const [name, value] of Object.entries(values)) if (value !== undefined && value !== null && value !== '') params.set(name, String(value))
  const text = params.toString()
  return text === '' ? '' : `?${text}`
}

const id = (value: number | string): string => encodeURIComponent(String(value))

export interface ReportFilters {
  from?: string
  to?: string
  search?: string
  typeId?: string | number
  cursor?: string | null
}

type Extension = { transactorId: number; kind: ExtensionKind }
// What a posting or a new account answers, as it came: a customer deposit's
// journal id, a new account's record or id.
const Answered = z.json().nullish()
const Id = z.coerce.number()
// The tag items chosen for a customer, as ids or records of them.
const CustomerTags = z
  .array(z.union([Id, z.looseObject({ tagItemId: Id }).transform((entry) => entry.tagItemId), z.looseObject({ id: Id }).transform((entry) => entry.id)]))
  .nullish()
  .transform((ids) => ids ?? [])
// A supplier's products, as their ids or inside `productIds`.
const ProductIds = z
  .union([z.array(Id), z.looseObject({ productIds: z.array(Id) }).transform((reply) => reply.productIds)])
  .nullish()
  .transform((ids) => ids ?? [])
// A guest's or patient's profile: its named members.
const ExtensionProfile = z.record(z.string(), z.json()).nullable()
const account = (transactorId: number | string, step: string) => `/transactor-accounts/${id(transactorId)}${step}`
const extension = ({ transactorId, kind }: Extension) => account(transactorId, `/${kind}`)

const getAccounts = endpoint({ method: 'GET', path: (search: string) => `/transactor-accounts${search}`, reply: TransactorAccountList, label: 'Get Transactor Accounts' })
const getPaymentAccounts = endpoint({ method: 'GET', path: '/transactor-accounts/payment-accounts', reply: PaymentAccountList, label: 'Get Payment Accounts' })
const getTransactionTypes = endpoint({ method: 'GET', path: '/reports/filter-options/transaction-types', reply: TransactionTypeList, label: 'Get Transaction Types' })
// A page that does not read is its own failure, not the shape check's.
const getReport = endpoint({ method: 'GET', path: ({ transactorId, kind, search }: { transactorId: number; kind: string; search: string }) => account(transactorId, `/reports/${id(kind)}${search}`), reply: ReportPageSchema, label: 'Get Transactor Report' })
// Each posting is known to the service again by its `uniqueReference`.
const posting = <Params,>(path: (params: Params) => string, label: string) => endpoint({ method: 'POST', safety: { key: 'uniqueReference' }, path, reply: Answered, label })
const receiveFrom = posting((transactorId: number) => account(transactorId, '/receive'), 'Receive From Transactor')
const payTo = posting((transactorId: number) => account(transactorId, '/pay'), 'Pay To Transactor')
const postTransaction = posting(({ transactorId, type }: { transactorId: number; type: PostingMode }) => account(transactorId, `/transactions?type=${encodeURIComponent(type)}`), 'Post Transaction')
// The postings as their endpoints declare them, for `useWrite`.
export const PostingWrites = { receiveFrom, payTo, postTransaction } as const
// A change the page reads nothing of but its success.
const change = <Params,>(method: 'PUT' | 'DELETE', path: (params: Params) => string, label: string) => endpoint({ method, safety: 'plain', path, reply: Acknowledged, label })
const createCustomer = endpoint({ method: 'POST', safety: 'plain', path: '/customers', reply: Answered, label: 'Create Customer' })
const updateCustomer = change('PUT', (customerId: number) => `/customers/${id(customerId)}`, 'Update Customer')
const deactivateCustomer = change('DELETE', (customerId: number) => `/customers/${id(customerId)}`, 'Deactivate Customer')
const createSupplier = endpoint({ method: 'POST', safety: 'plain', path: '/suppliers', reply: Answered, label: 'Create Supplier' })
const updateSupplier = change('PUT', (supplierId: number) => `/suppliers/${id(supplierId)}`, 'Update Supplier')
const deleteSupplier = change('DELETE', (supplierId: number) => `/suppliers/${id(supplierId)}`, 'Delete Supplier')
const getCustomerTags = endpoint({ method: 'GET', path: (customerId: number) => account(customerId, '/tags'), reply: CustomerTags, label: 'Get Customer Tags' })
const getProfileOptions = endpoint({ method: 'GET', path: '/transactor-accounts/profile-options', reply: ProfileOptionsSchema, label: 'Get Profile Options' })
const extensionCalls = (kind: ExtensionKind) => ({
  get: endpoint({ method: 'GET', path: extension, reply: ExtensionProfile, label: `Get ${kind} profile` }),
  save: change('PUT', extension, `Save ${kind} profile`),
  remove: change('DELETE', extension, `Remove ${kind} profile`),
})
const Extensions: Record<ExtensionKind, ReturnType<typeof extensionCalls>> = { guest: extensionCalls('guest'), patient: extensionCalls('patient') }
const uploadGuestId = endpoint({ method: 'POST', safety: 'plain', path: (transactorId: number) => account(transactorId, '/guest/document'), reply: UploadedFile, label: 'Upload Guest Identification' })
const getGuestDocument = endpoint({ method: 'GET', path: (transactorId: number) => account(transactorId, '/guest/document'), reply: FileReply, read: 'file', label: 'Read Guest Identification' })
const getSupplierProducts = endpoint({ method: 'GET', path: (supplierId: number) => `/suppliers/${id(supplierId)}/products`, reply: ProductIds, label: 'Get Supplier Products' })
const setSupplierProducts = change('PUT', (supplierId: number) => `/suppliers/${id(supplierId)}/products`, 'Set Supplier Products')

// The customer and supplier accounts of the business service.
export const TransactorAccountService = {
  getAccounts: (q?: string, lastTime?: string | null): Promise<TransactorAccount[]> => logged(getAccounts.label, () => getAccounts({ params: query({ q, lastTime }) })),

  getPaymentAccounts: (): Promise<PaymentAccount[]> => logged(getPaymentAccounts.label, () => getPaymentAccounts()),

  // The types the transactions report can be narrowed to, from the report service.
  getTransactionTypes: (signal?: AbortSignal): Promise<TransactionType[]> => logged(getTransactionTypes.label, () => getTransactionTypes({ signal })),

  getTransactorReport: (transactorId: number, kind: string, filters: ReportFilters, signal?: AbortSignal) =>
    logged(getReport.label, async () => {
      const page = await getReport({ params: { transactorId, kind, search: query({ ...filters, pageSize: 50 }) }, signal }).catch((error: unknown) => {
        throw isWrongShapeReply(error) ? new ApiError({ title: InvalidReportPageText, status: 0 }) : error
      })
      const next = page.page.nextCursor ?? null
      if (page.page.hasMore && (next === null || next === '' || next === (filters.cursor ?? null))) throw new ApiError({ title: InvalidReportPageText, status: 0 })
      return page
    }),

  postReceiveFrom: (transactorId: number, posting: MoneyPosting, signal?: AbortSignal): Promise<unknown> =>
    logged(receiveFrom.label, () => receiveFrom({ params: transactorId, body: posting, signal })),

  postPayTo: (transactorId: number, posting: MoneyPosting, signal?: AbortSignal): Promise<unknown> => logged(payTo.label, () => payTo({ params: transactorId, body: posting, signal })),

  postTransaction: (transactorId: number, type: PostingMode, posting: MoneyPosting, signal?: AbortSignal): Promise<unknown> =>
    logged(postTransaction.label, () => postTransaction({ params: { transactorId, type }, body: posting, signal })),

  saveCustomer: (profile: Record<string, unknown> & { id?: number | null }): Promise<unknown> =>
    profile.id ? logged(updateCustomer.label, () => updateCustomer({ params: profile.id ?? 0, body: profile })) : logged(createCustomer.label, () => createCustomer({ body: profile })),

  deactivateCustomer: (customerId: number): Promise<unknown> => logged(deactivateCustomer.label, () => deactivateCustomer({ params: customerId })),

  saveSupplier: (profile: Record<string, unknown> & { id?: number | null }): Promise<unknown> =>
    profile.id ? logged(updateSupplier.label, () => updateSupplier({ params: profile.id ?? 0, body: profile })) : logged(createSupplier.label, () => createSupplier({ body: profile })),

  deleteSupplier: (supplierId: number): Promise<unknown> => logged(deleteSupplier.label, () => deleteSupplier({ params: supplierId })),

  getCustomerTags: (customerId: number): Promise<number[]> => logged(getCustomerTags.label, () => getCustomerTags({ params: customerId })),

  getProfileOptions: () => logged(getProfileOptions.label, () => getProfileOptions()),

  getExtensionProfile: (transactorId: number, kind: ExtensionKind): Promise<z.output<typeof ExtensionProfile>> => {
    const { get } = Extensions[kind]
    return logged(get.label, () =>
      get({ params: { transactorId, kind } }).catch((error: unknown) => {
        if (error instanceof ApiError && error.status === 404) return null
        throw error
      }),
    )
  },

  saveExtensionProfile: (transactorId: number, kind: ExtensionKind, profile: Record<string, unknown>): Promise<unknown> => {
    const { save } = Extensions[kind]
    return logged(save.label, () => save({ params: { transactorId, kind }, body: profile }))
  },

  removeExtensionProfile: (transactorId: number, kind: ExtensionKind): Promise<unknown> => {
    const { remove } = Extensions[kind]
    return logged(remove.label, () => remove({ params: { transactorId, kind } }))
  },

  // The identification file as a multipart form; the reply names the stored file.
  uploadGuestId: (transactorId: number, file: File): Promise<string> =>
    logged(uploadGuestId.label, async () => {
      const form = new FormData()
      form.append('file', file)
      return (await uploadGuestId({ params: transactorId, body: form })).fileName
    }),

  // The saved identification file as it came.
  getGuestDocument: (transactorId: number): Promise<Blob> =>
    logged(getGuestDocument.label, async () => (await getGuestDocument({ params: transactorId })).blob),

  getSupplierProducts: (supplierId: number): Promise<number[]> => logged(getSupplierProducts.label, () => getSupplierProducts({ params: supplierId })),

  setSupplierProducts: (supplierId: number, productIds: readonly number[]): Promise<unknown> =>
    logged(setSupplierProducts.label, () => setSupplierProducts({ params: supplierId, body: { productIds } })),
} as const
