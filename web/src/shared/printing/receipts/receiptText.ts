export function formatCurrency(amount: number, currency = 'NGN', locale = 'en-NG'): string {
  const value = Number.isFinite(amount) ? amount : 0
  try {
    return new Intl.NumberFormat(locale, { style: 'currency', currency, minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(value)
  } catch {
    return `${currency} ${value.toFixed(2)}`
  }
}

const DateTime = new Intl.DateTimeFormat('en-US', {
  year: 'numeric',
  month: 'short',
  day: 'numeric',
  hour: '2-digit',
  minute: '2-digit',
  second: '2-digit',
})

export function formatDateTime(value: Date | string): string {
  const date = value instanceof Date ? value : new Date(value)
  return Number.isNaN(date.getTime()) ? String(value) : DateTime.format(date)
}

// Whole points as integers, else at most two decimals without trailing zeros.
export function formatPoints(value: unknown): string {
  const number = Number(value)
  if (!Number.isFinite(number)) return '0'
  return String(Number(number.toFixed(2)))
}

export const PaymentLabels: Readonly<Record<string, string>> = {
  cash: 'Cash',
  credit: 'Credit',
  bank: 'Bank Transfer',
  card: 'Card',
  cheque: 'Cheque',
  web: 'Web',
}

export const paymentLabel = (type: string): string => PaymentLabels[type] ?? type

export function validateEmail(text: string): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text)
}
