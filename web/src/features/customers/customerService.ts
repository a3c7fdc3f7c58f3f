import { z } from 'zod'
import { ApiError } from '../../platform/api/apiError.ts'
import { endpoint } from '../../platform/api/endpoint.ts'
import { isWrongShapeReply, readReply } from '../../platform/api/readReply.ts'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { createdCustomer, createRequestBody, type CustomerForm } from './createdCustomer.ts'
import { CASH_CUSTOMER, parseCustomersResponse, type Customer } from './customerRecord.ts'
import { CreatedCustomerReply, CreateFailureReply, StoredCustomers } from './customerReaders.ts'

type Listener = (customers: Customer[]) => void

let snapshot: Customer[] | null = null
let loaded = false
let prefetching: Promise<void> | null = null
const listeners = new Set<Listener>()

function notify(customers: Customer[]): void {
  listeners.forEach((listener) => {
    listener(customers)
  })
}

async function storedCustomers(limit: number | null = null): Promise<Customer[]> {
  return StoredCustomers.parse((await LocalDatabase.getCustomers({ limit })).customers)
}

// The whole reply: the row set may sit at its top or inside `data`.
const CustomerRows = z.unknown().transform(parseCustomersResponse)

// These calls never restarted set-up on a refusal; the till keeps its customers.
const customersFrom = (path: string, failure: string, label: string) =>
  endpoint({ method: 'GET', path, reply: CustomerRows, label, read: 'json', options: { restartSetup: false, failure: (status) => `${failure}: ${String(status)}` } })

const getCustomers = customersFrom('/sales/customers', 'Failed to fetch customers', 'Fetch Customers')
const postCustomer = endpoint({ method: 'POST', safety: 'plain', path: '/customers', reply: CreatedCustomerReply, label: 'Create customer', read: 'json', options: { restartSetup: false } })

async function download(): Promise<Customer[]> {
  const customers = await getCustomers()
  await LocalDatabase.saveCustomers(customers)
  snapshot = customers
  notify(customers)
  return customers
}

function createFailure(body: unknown): string {
  const reply = readReply(CreateFailureReply, body, 'Create customer')
  const errors = reply.errors
  if (typeof errors === 'object' && errors !== null) {
    const texts = Object.values(errors).flat().map(String)
    if (texts.length > 0) return texts.join(', ')
  }
  return typeof reply.error === 'string' && reply.error !== '' ? reply.error : 'Failed to create customer'
}

export type CreateCustomerResult = { success: true; data: Customer } | { success: false; error: string; status?: number }

export const CustomerService = {
  CASH_CUSTOMER,
  parseCustomersResponse,

  async fetchCustomers(force = false): Promise<Customer[]> {
    if (!force) {
      const stored = await storedCustomers()
      if (stored.length > 0) {
        snapshot = stored
        return stored
      }
    }
    try {
      return await download()
    } catch (error) {
      console.error('CustomerService: Error fetching customers:', error)
      const stored = await storedCustomers()
      if (stored.length === 0) throw error
      console.warn('CustomerService: Using stale cache due to API error')
      snapshot = stored
      return stored
    }
  },

  async getCachedCustomers(): Promise<Customer[]> {
    if (snapshot) return snapshot
    snapshot = await storedCustomers()
    return snapshot
  },

  async refreshCachedCustomer(id: string | number): Promise<Customer | null> {
    const customer = (await customersFrom(`/sales/customers/${encodeURIComponent(String(id))}`, `Failed to fetch customer ${String(id)}`, 'Fetch Customer')()).at(0)
    if (!customer) return null
    await LocalDatabase.updateCustomer(customer)
    if (snapshot) {
      const at = snapshot.findIndex((entry) => String(entry.id) === String(customer.id))
      snapshot = at === -1 ? [...snapshot, customer] : snapshot.map((entry, index) => (index === at ? customer : entry))
    }
    notify(snapshot ?? [customer])
    return customer
  },

  prefetchCustomers({ forceRefresh = false }: { forceRefresh?: boolean } = {}): Promise<void> {
    if (!forceRefresh && loaded) return Promise.resolve()
    if (!forceRefresh && prefetching) return prefetching
    const run = CustomerService.fetchCustomers(true)
      .then(() => {
        loaded = true
      })
      .catch(async () => {
        snapshot = await storedCustomers(50)
      })
      .finally(() => {
        if (prefetching === run) prefetching = null
      })
    prefetching = run
    return run
  },

  async createCustomer(form: CustomerForm): Promise<CreateCustomerResult> {
    try {
      const reply = await postCustomer({ body: createRequestBody(form) }).catch((error: unknown) => {
        if (error instanceof ApiError && error.kind === 'rejected' && !isWrongShapeReply(error)) return error
        throw error
      })
      if (reply instanceof ApiError) return { success: false, error: createFailure(reply.response), status: reply.status }
      const customer = createdCustomer(reply)
      await LocalDatabase.updateCustomer(customer)
      if (snapshot) snapshot = [customer, ...snapshot]
      notify(snapshot ?? [customer])
      return { success: true, data: customer }
    } catch (error) {
      console.error('CustomerService: Error creating customer:', error)
      const message = error instanceof Error && error.message !== '' ? error.message : 'An error occurred while creating the customer'
      return { success: false, error: message }
    }
  },

  subscribe(listener: Listener): () => void {
    listeners.add(listener)
    return () => {
      listeners.delete(listener)
    }
  },
} as const
