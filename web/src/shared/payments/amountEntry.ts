// The amount typed on the payment keypad, kept as text.

export const MoneyKeys = [10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000] as const

export function addMoneyKey(amount: string, value: number): string {
  if (amount === '' || amount === '0') return String(value)
  const sum = Number(amount) + value
  return Number.isFinite(sum) ? String(Math.round(sum * 100) / 100) : amount
}

export function typeKey(amount: string, key: string): string | null {
  if (/^\d$/.test(key)) return amount === '0' ? key : amount + key
  if (key === '.') return amount.includes('.') ? amount : amount === '' ? '0.' : `${amount}.`
  if (key === 'Backspace') return amount.slice(0, -1)
  return null
}

export const amountOf = (text: string): number => (text === '' ? 0 : Number(text))
