import { z } from 'zod'

const Num = z.coerce.number().catch(0)
const Text = z.string().nullish().transform((value) => value ?? '')
const Flag = z.boolean().nullish().transform((value) => value === true)

export const TransactorAccountSchema = z.looseObject({
  transactorId: z.coerce.number(),
  fullName: Text,
  firstName: Text,
  lastName: Text,
  customerCode: Text,
  address: Text,
  mobileNo: Text,
  emailAddress: Text,
  birthday: Text,
  creditLimit: Num,
  creditDays: Num,
  exemptTax: Flag,
  taxNumber: Text,
  priceProfileId: z.coerce.number().nullish().catch(null),
  priceProfile: Text,
  supplierRepresentative: Text,
  balance: Num,
  receivable: Num,
  payable: Num,
  loyaltyBalance: Num,
  isCustomer: Flag,
  isSupplier: Flag,
  isGuest: Flag,
  isPatient: Flag,
  isLoyal: Flag,
})
export type TransactorAccount = z.output<typeof TransactorAccountSchema>
export const TransactorAccountList = z.array(TransactorAccountSchema)

export const PaymentAccountSchema = z.looseObject({ accountId: z.coerce.number(), description: Text, typeId: Num })
export type PaymentAccount = z.output<typeof PaymentAccountSchema>
export const PaymentAccountList = z.array(PaymentAccountSchema)

// typeId 1 is a cash account, 2 a bank account.
export const cashAccounts = (accounts: readonly PaymentAccount[]): PaymentAccount[] => accounts.filter((account) => account.typeId === 1)
export const bankAccounts = (accounts: readonly PaymentAccount[]): PaymentAccount[] => accounts.filter((account) => account.typeId === 2)

const Option = z.looseObject({ id: z.coerce.number(), description: Text })
export const ProfileOptionsSchema = z.looseObject({
  idTypes: z.array(Option).catch([]),
  genders: z.array(Option).catch([]),
  maritalStatuses: z.array(Option).catch([]),
  bloodGroups: z.array(Option).catch([]),
  genotypes: z.array(Option).catch([]),
})

// A report page is refused when it cannot be paged on safely.
export const InvalidReportPageText = 'The report returned an invalid page. Please retry.'
export const ReportPageSchema = z.looseObject({
  page: z.looseObject({ items: z.array(z.unknown()), hasMore: z.boolean().catch(false), nextCursor: z.string().nullish() }),
  summary: z.looseObject({ recordCount: Num, openingBalance: Num, closingBalance: Num }).optional(),
})

export const UploadedFile = z.looseObject({ fileName: z.string().min(1) })

// The report service's transaction types; an entry without an id or a name is left out.
const TransactionTypeEntry = z.looseObject({ id: z.union([z.number(), z.string().min(1)]), name: z.string().min(1) })
export const TransactionTypeList = z.array(z.unknown()).transform((entries) =>
  entries.flatMap((entry) => {
    const read = TransactionTypeEntry.safeParse(entry)
    return read.success ? [{ id: String(read.data.id), name: read.data.name }] : []
  }),
)
export type TransactionType = z.infer<typeof TransactionTypeList>[number]
