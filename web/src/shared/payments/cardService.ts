import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'
import { BankAccountSchema, BankService, type BankAccount } from './bankService.ts'

// Card payments go into the business's bank accounts.
export const CardService = {
  async fetchCardAccounts(): Promise<BankAccount[]> {
    const reply = await ApiClient.get('/sales/bank-accounts', {
      ...signedIn(),
      reply: 'body',
      failure: (status) => `Failed to fetch card accounts: ${String(status)}`,
    })
    return readReply(z.array(BankAccountSchema), Array.isArray(reply.data) ? reply.data : [], 'Card accounts')
  },

  fetchCardAccountsWithFallback: (options: { forceRefresh?: boolean } = {}): Promise<BankAccount[]> => BankService.fetchBankAccountsWithFallback(options),

  async checkPaymentStatus(transactionId: string): Promise<unknown> {
    const reply = await ApiClient.get(`/sales/card-payment/status/${encodeURIComponent(transactionId)}`, {
      ...signedIn(),
      reply: 'json',
      failure: (status) => `Failed to check payment status: ${String(status)}`,
    })
    return (reply.data as { data?: unknown } | null)?.data ?? null
  },
} as const
