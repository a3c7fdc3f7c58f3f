import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { AuthService } from '../../platform/auth/authService.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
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

const listOf = <T extends z.ZodType>(schema: T, data: unknown, what: string): z.output<T>[] =>
  readReply(z.array(schema), Array.isArray(data) ? data : [], what)

function statusOf(error: unknown): number {
  const status = (error as { status?: unknown } | null)?.status
  return typeof status === 'number' ? status : 0
}

async function getList(path: string, failure: string): Promise<unknown> {
  try {
    return (await ApiClient.get(path, { ...signedIn(), reply: 'body', failure: (status) => `${failure}: ${String(status)}` })).data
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
      return listOf(BankAccountSchema, await getList('/sales/bank-accounts', 'Failed to fetch bank accounts'), 'Bank accounts')
    } catch (error) {
      if (statusOf(error) === 401) AuthService.handleTokenExpiration()
      throw error
    }
  },

  async fetchBankDeposits(): Promise<BankDeposit[]> {
    return listOf(BankDepositSchema, await getList('/sales/bank-deposits', 'Failed to fetch bank deposits'), 'Bank deposits')
  },

  async authorize(username: string, password: string, requiredRole: number | null = null): Promise<boolean> {
    const reply = await ApiClient.post(
      '/authorize',
      { username, password, requiredRole },
      { ...signedIn(), reply: 'json', failure: (status) => `Authorization failed: ${String(status)}` },
    )
    return (reply.data as { data?: unknown } | null)?.data === true
  },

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
