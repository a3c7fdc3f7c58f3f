import { ApiClient, type ApiRequestOptions } from '../../platform/api/apiClient.ts'
import { ApiError } from '../../platform/api/apiError.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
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

const call = (label: string, extra: Partial<ApiRequestOptions> = {}): ApiRequestOptions => ({ ...signedIn(), reply: 'body', label, ...extra })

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

// The customer and supplier accounts of the business service.
export const TransactorAccountService = {
  getAccounts: (q?: string, lastTime?: string | null): Promise<TransactorAccount[]> =>
    logged('Get Transactor Accounts', async () => {
      const reply = await ApiClient.get(`/transactor-accounts${query({ q, lastTime })}`, call('Get Transactor Accounts'))
      return readReply(TransactorAccountList, reply.data, 'Get Transactor Accounts')
    }),

  getPaymentAccounts: (): Promise<PaymentAccount[]> =>
    logged('Get Payment Accounts', async () => {
      const reply = await ApiClient.get('/transactor-accounts/payment-accounts', call('Get Payment Accounts'))
      return readReply(PaymentAccountList, reply.data, 'Get Payment Accounts')
    }),

  // The types the transactions report can be narrowed to, from the report service.
  getTransactionTypes: (signal?: AbortSignal): Promise<TransactionType[]> =>
    logged('Get Transaction Types', async () => {
      const reply = await ApiClient.get('/reports/filter-options/transaction-types', call('Get Transaction Types', { signal }))
      return readReply(TransactionTypeList, reply.data, 'Get Transaction Types')
    }),

  getTransactorReport: (transactorId: number, kind: string, filters: ReportFilters, signal?: AbortSignal) =>
    logged('Get Transactor Report', async () => {
      const reply = await ApiClient.get(
        `/transactor-accounts/${id(transactorId)}/reports/${id(kind)}${query({ ...filters, pageSize: 50 })}`,
        call('Get Transactor Report', { signal }),
      )
      const page = ReportPageSchema.safeParse(reply.data)
      if (!page.success) throw new ApiError({ title: InvalidReportPageText, status: 0 })
      const next = page.data.page.nextCursor ?? null
      if (page.data.page.hasMore && (next === null || next === '' || next === (filters.cursor ?? null))) throw new ApiError({ title: InvalidReportPageText, status: 0 })
      return page.data
    }),

  postReceiveFrom: (transactorId: number, posting: MoneyPosting, signal?: AbortSignal): Promise<unknown> =>
    logged('Receive From Transactor', async () =>
      (await ApiClient.post(`/transactor-accounts/${id(transactorId)}/receive`, posting, { ...call('Receive From Transactor'), signal })).data,
    ),

  postPayTo: (transactorId: number, posting: MoneyPosting, signal?: AbortSignal): Promise<unknown> =>
    logged('Pay To Transactor', async () => (await ApiClient.post(`/transactor-accounts/${id(transactorId)}/pay`, posting, { ...call('Pay To Transactor'), signal })).data),

  postTransaction: (transactorId: number, type: PostingMode, posting: MoneyPosting, signal?: AbortSignal): Promise<unknown> =>
    logged('Post Transaction', async () =>
      (await ApiClient.post(`/transactor-accounts/${id(transactorId)}/transactions?type=${encodeURIComponent(type)}`, posting, { ...call('Post Transaction'), signal })).data,
    ),

  saveCustomer: (profile: Record<string, unknown> & { id?: number | null }): Promise<unknown> => {
    const label = profile.id ? 'Update Customer' : 'Create Customer'
    return logged(label, async () =>
      (profile.id ? await ApiClient.put(`/customers/${id(profile.id)}`, profile, call(label)) : await ApiClient.post('/customers', profile, call(label))).data,
    )
  },

  deactivateCustomer: (customerId: number): Promise<unknown> =>
    logged('Deactivate Customer', async () => (await ApiClient.delete(`/customers/${id(customerId)}`, call('Deactivate Customer'))).data),

  saveSupplier: (profile: Record<string, unknown> & { id?: number | null }): Promise<unknown> => {
    const label = profile.id ? 'Update Supplier' : 'Create Supplier'
    return logged(label, async () =>
      (profile.id ? await ApiClient.put(`/suppliers/${id(profile.id)}`, profile, call(label)) : await ApiClient.post('/suppliers', profile, call(label))).data,
    )
  },

  deleteSupplier: (supplierId: number): Promise<unknown> =>
    logged('Delete Supplier', async () => (await ApiClient.delete(`/suppliers/${id(supplierId)}`, call('Delete Supplier'))).data),

  getCustomerTags: (customerId: number): Promise<unknown> =>
    logged('Get Customer Tags', async () => (await ApiClient.get(`/transactor-accounts/${id(customerId)}/tags`, call('Get Customer Tags'))).data),

  getProfileOptions: () =>
    logged('Get Profile Options', async () => {
      const reply = await ApiClient.get('/transactor-accounts/profile-options', call('Get Profile Options'))
      return readReply(ProfileOptionsSchema, reply.data, 'Get Profile Options')
    }),

  getExtensionProfile: (transactorId: number, kind: ExtensionKind): Promise<unknown> =>
    logged(`Get ${kind} profile`, async () => {
      try {
        return (await ApiClient.get(`/transactor-accounts/${id(transactorId)}/${kind}`, call(`Get ${kind} profile`))).data
      } catch (error) {
        if (error instanceof ApiError && error.status === 404) return null
        throw error
      }
    }),

  saveExtensionProfile: (transactorId: number, kind: ExtensionKind, profile: Record<string, unknown>): Promise<unknown> =>
    logged(`Save ${kind} profile`, async () => (await ApiClient.put(`/transactor-accounts/${id(transactorId)}/${kind}`, profile, call(`Save ${kind} profile`))).data),

  removeExtensionProfile: (transactorId: number, kind: ExtensionKind): Promise<unknown> =>
    logged(`Remove ${kind} profile`, async () => (await ApiClient.delete(`/transactor-accounts/${id(transactorId)}/${kind}`, call(`Remove ${kind} profile`))).data),

  // The identification file as a multipart form; the reply names the stored file.
  uploadGuestId: (transactorId: number, file: File): Promise<string> =>
    logged('Upload Guest Identification', async () => {
      const form = new FormData()
      form.append('file', file)
      const reply = await ApiClient.post(`/transactor-accounts/${id(transactorId)}/guest/document`, form, call('Upload Guest Identification'))
      return readReply(UploadedFile, reply.data, 'Upload Guest Identification').fileName
    }),

  // The saved identification file as it came.
  getGuestDocument: (transactorId: number): Promise<Blob> =>
    logged('Read Guest Identification', async () =>
      (await ApiClient.open('GET', `/transactor-accounts/${id(transactorId)}/guest/document`, undefined, call('Read Guest Identification'))).blob(),
    ),

  getSupplierProducts: (supplierId: number): Promise<unknown> =>
    logged('Get Supplier Products', async () => (await ApiClient.get(`/suppliers/${id(supplierId)}/products`, call('Get Supplier Products'))).data),

  setSupplierProducts: (supplierId: number, productIds: readonly number[]): Promise<unknown> =>
    logged('Set Supplier Products', async () => (await ApiClient.put(`/suppliers/${id(supplierId)}/products`, { productIds }, call('Set Supplier Products'))).data),
} as const
