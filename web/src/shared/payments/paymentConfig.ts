// The outlet settings the payment dialogs read.
export interface PaymentConfig {
  disablePOSExtraDetails: boolean
  enableNonCashAuth: boolean
  enableBankPaymentControl: boolean
  enableAutoPayments: boolean
  automateBankTransactions: boolean
}

export function paymentConfigOf(config: Record<string, unknown>): PaymentConfig {
  return {
    disablePOSExtraDetails: config.disablePOSExtraDetails === true,
    enableNonCashAuth: config.enableNonCashAuth === true,
    enableBankPaymentControl: config.enableBankPaymentControl === true,
    enableAutoPayments: config.enableAutoPayments === true,
    automateBankTransactions: config.automateBankTransactions === true,
  }
}

export type BankMode = 'manual' | 'selection' | 'automatic'

export function bankModeOf(config: PaymentConfig, justSelect: boolean, bypassPaymentControl: boolean): BankMode {
  if (justSelect) return 'selection'
  if (bypassPaymentControl) return 'manual'
  if (config.automateBankTransactions) return 'automatic'
  if (config.enableBankPaymentControl || config.enableAutoPayments) return 'selection'
  return 'manual'
}
