// A supplier as the purchases' supplier list sends it (compressed rows of these members).
export type SupplierRow = {
  SupplierId: number
  UniversalId: string | null
  Name: string
  Address: string
  MobileNo: string
  EmailAddress: string
  Rep: string
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '')

// The supplier accounts among the transactor accounts, as that list sends them.
export const supplierRows = (transactors: readonly Record<string, unknown>[]): SupplierRow[] =>
  transactors
    .filter((account) => account.isSupplier === true)
    .map((account) => ({
      SupplierId: Number(account.transactorId),
      UniversalId: null,
      Name: textOf(account.fullName),
      Address: textOf(account.address),
      MobileNo: textOf(account.mobileNo),
      EmailAddress: textOf(account.emailAddress),
      Rep: textOf(account.supplierRepresentative),
    }))
