// The business's cash and bank accounts: one list that every area of the fake
// answers from, each in the shape its own read gives, so a payment taken in one
// area lands on an account the others know by the same id and name.

export interface MoneyAccount {
  accountId: number
  description: string
  // 1 cash, 2 bank
  typeId: 1 | 2
}

export const MoneyAccounts: readonly MoneyAccount[] = [
  { accountId: 1, description: 'Cash', typeId: 1 },
  { accountId: 21, description: 'Harbour Bank', typeId: 2 },
  { accountId: 24, description: 'Coastline Savings', typeId: 2 },
]

const banks = (): MoneyAccount[] => MoneyAccounts.filter((account) => account.typeId === 2)

// GET /sales/bank-accounts: the bank accounts a sale, refund or purchase is paid into.
export const salesBankAccounts = () => banks().map(({ accountId, description }) => ({ id: accountId, description }))

// GET /transactor-accounts/payment-accounts: cash and bank, with their type.
export const transactorPaymentAccounts = () => MoneyAccounts.map((account) => ({ ...account }))

// The {id, description} lists of the expenses and fixed-asset catalogues.
export const catalogueMoneyAccounts = () => MoneyAccounts.map(({ accountId, description }) => ({ id: accountId, description }))

// The cash and bank rows of the chart of accounts, both on the cash-and-bank ledger.
export const chartMoneyAccounts = () => MoneyAccounts.map((account) => ({ ...account, nominalId: 1, accountHeadId: 1 }))

export const moneyAccountName = (accountId: number): string | undefined => MoneyAccounts.find((account) => account.accountId === accountId)?.description
