import type { DialogTransactor } from '../../../shared/transactorAccounts/index.ts'
import type { CartCustomer } from '../cart/index.ts'

// The customers a deposit can be taken from: everyone but the cash customer
// (id 0), as the money dialog lists transactors.
export function depositCustomers(customers: readonly CartCustomer[]): DialogTransactor[] {
  return customers.flatMap((customer) => {
    const transactorId = Number(customer.id)
    if (!Number.isSafeInteger(transactorId) || transactorId === 0) return []
    return [{ transactorId, fullName: customer.name, mobileNo: customer.mobileNo ?? '', balance: customer.balance ?? 0 }]
  })
}
