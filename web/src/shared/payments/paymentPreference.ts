import { identityHeaders } from '../../platform/api/requestIdentity.ts'
import { paymentAccountKey } from '../../platform/storage/storageKeys.ts'

// The account a cashier last used for bank and card payments, per business and outlet.

function keyOf(type: string): string {
  if (type !== 'bank' && type !== 'card') throw new Error(`Unsupported payment preference type: ${type}`)
  const identity = identityHeaders(true)
  return paymentAccountKey(identity.BusinessId || 'unknown', identity.OutletId || 'unknown', type)
}

export function lastUsedAccount(type: string): string | null {
  try {
    return localStorage.getItem(keyOf(type))
  } catch (error) {
    if (error instanceof Error && error.message.startsWith('Unsupported')) throw error
    return null
  }
}

export function rememberAccount(type: string, accountId: string | number | null | undefined): void {
  const key = keyOf(type)
  const value = accountId === null || accountId === undefined ? '' : String(accountId)
  if (value === '') return
  try {
    localStorage.setItem(key, value)
  } catch {
    // The choice is a convenience only.
  }
}
