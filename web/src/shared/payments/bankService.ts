import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { AuthService } from '../../platform/auth/authService.ts'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import { DeviceDataKey } from '../../platform/storage/storageKeys.ts'

// Bank accounts, the bank payments the service already knows, and the
// supervisor credential check.

const Log = 'BankService:'

const text = z.union([z.string(), z.number()]).transform(String).nullish()
const id = z.union([z.number(), z.string()]).transform(Number)

export const BankAccountSchema = z
  .object({ id, description: text.transform((value) => value ?? '') })
  .loose()
export type BankAccount = z.output<typeof BankAccountSchema>

export const BankDepositSchema = z
  .object({
    id,
    amount: z.coerce.number(),
    reference: text,
    paidBy: text,
    account: text,
    accountId: id.nullish(),
    date: text,
    customerId: id.nullish(),
    isAuto: z.boolean().nullish(),
    gatewayRef: text,
    lockedTill: text,
    lockedBy: text,
    lockedById: z.number().nullish(),
  })
  .loose()
export type BankDeposit = z.output<typeof BankDepositSchema>

const StoredAccounts = z.object({ accounts: z.array(BankAccountSchema), timestamp: z.number() })

// A list reply: anything but a list reads as none; each entry must read.
export const listOf = <T extends z.ZodType>(schema: T) => z.preprocess((value) => (Array.isArray(value) ? (value as unknown[]) : []), z.array(schema))

function statusOf(error: unknown): number {
  const status = (error as { status?: unknown } | null)?.status
  return typeof status === 'number' ? status : 0
}

const failing = (text: string) => ({ failure: (status: number) => `${text}: ${String(status)}` })
const getAccounts = endpoint({ method: 'GET', path: '/sales/bank-accounts', reply: listOf(BankAccountSchema), label: 'Bank accounts', options: failing('Failed to fetch bank accounts') })
const getDeposits = endpoint({ method: 'GET', path: '/sales/bank-deposits', reply: listOf(BankDepositSchema), label: 'Bank deposits', options: failing('Failed to fetch bank deposits') })
// The check answers its verdict inside the body: true, or anything else for no.
const authorize = endpoint({
  method: 'POST',
  safety: 'plain',
  path: '/authorize',
  reply: z.looseObject({ data: z.unknown() }).nullable().transform((body) => body?.data === true),
  read: 'json',
  label: 'Authorize',
  options: failing('Authorization failed'),
})

async function logged<T>(failure: string, work: () => Promise<T>): Promise<T> {
  try {
    return await work()
  } catch (error) {
    console.error(`${Log} ${failure}`, error)
    throw error
  }
}

let remembered: BankAccount[] | null = null
let inFlight: Promise<BankAccount[]> | null = null

async function cachedAccounts(): Promise<BankAccount[] | null> {
  const parsed = StoredAccounts.safeParse(await LocalDatabase.getItem(DeviceDataKey.bankAccountsCache).catch(() => null))
  return parsed.success ? parsed.data.accounts : null
}

async function loadAccounts(): Promise<BankAccount[]> {
  try {
    const accounts = await BankService.fetchBankAccounts()
    await LocalDatabase.setItem(DeviceDataKey.bankAccountsCache, { accounts, timestamp: Date.now() }).catch(() => undefined)
    remembered = accounts
    return accounts
  } catch (error) {
    const cached = await cachedAccounts()
    if (cached === null) throw error
    remembered = cached
    return cached
  }
}

export const BankService = {
  async fetchBankAccounts(): Promise<BankAccount[]> {
    try {
      return await logged('Failed to fetch bank accounts', () => getAccounts())
    } catch (error) {
      if (statusOf(error) === 401) AuthService.handleTokenExpiration()
      throw error
    }
  },

  fetchBankDeposits: (): Promise<BankDeposit[]> => logged('Failed to fetch bank deposits', () => getDeposits()),

  authorize: (username: string, password: string, requiredRole: number | null = null): Promise<boolean> => authorize({ body: { username, password, requiredRole } }),

  fetchBankAccountsWithFallback({ forceRefresh = false }: { forceRefresh?: boolean } = {}): Promise<BankAccount[]> {
    if (!forceRefresh && remembered !== null) return Promise.resolve(remembered)
    if (!forceRefresh && inFlight !== null) return inFlight
    const load = loadAccounts().finally(() => {
      if (inFlight === load) inFlight = null
    })
    inFlight = load
    return load
  },

  async prefetchBankAccounts(options: { forceRefresh?: boolean } = {}): Promise<void> {
    await BankService.fetchBankAccountsWithFallback(options).catch(() => undefined)
  },

  // Tests start from nothing remembered.
  forget(): void {
    remembered = null
    inFlight = null
  },
} as const
