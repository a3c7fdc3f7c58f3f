import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { BankAccountSchema, BankService, listOf, type BankAccount } from './bankService.ts'

const getCardAccounts = endpoint({
  method: 'GET',
  path: '/sales/bank-accounts',
  reply: listOf(BankAccountSchema),
  label: 'Card accounts',
  options: { failure: (status) => `Failed to fetch card accounts: ${String(status)}` },
})
// The status is inside the body's data; none when it names none.
const getPaymentStatus = endpoint({
  method: 'GET',
  path: (transactionId: string) => `/sales/card-payment/status/${encodeURIComponent(transactionId)}`,
  reply: z.looseObject({ data: z.unknown() }).nullable().transform((body) => body?.data ?? null),
  read: 'json',
  label: 'Card payment status',
  options: { failure: (status) => `Failed to check payment status: ${String(status)}` },
})

// Card payments go into the business's bank accounts.
export const CardService = {
  fetchCardAccounts: (): Promise<BankAccount[]> => getCardAccounts(),
  fetchCardAccountsWithFallback: (options: { forceRefresh?: boolean } = {}): Promise<BankAccount[]> => BankService.fetchBankAccountsWithFallback(options),
  checkPaymentStatus: (transactionId: string): Promise<unknown> => getPaymentStatus({ params: transactionId }),
} as const
