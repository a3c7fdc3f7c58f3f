import { momentOf } from '../dates/calendarDay.ts'

// Texts of amounts, quantities and dates that the back-office pages share.

type CurrencyFormatter = (amount: number, options?: { minimumFractionDigits?: number; maximumFractionDigits?: number }) => string

// A number that is not finite came unreadable from the service: it shows as
// the dash, never as "NaN" or "Infinity".
export const Unreadable = '—'

// The settings' currency, without decimals for a whole amount, else two.
export const wholeOrCents = (amount: number, format: CurrencyFormatter): string => {
  if (!Number.isFinite(amount)) return Unreadable
  const digits = Number.isInteger(amount) ? 0 : 2
  return format(amount, { minimumFractionDigits: digits, maximumFractionDigits: digits })
}

const twoDecimals = new Intl.NumberFormat('en-NG', { minimumFractionDigits: 2, maximumFractionDigits: 2 })

// The naira sign with two decimals, for the screens that always show naira.
export const nairaText = (amount: number): string => (!Number.isFinite(amount) ? Unreadable : `${amount < 0 ? '-' : ''}₦${twoDecimals.format(Math.abs(amount))}`)

// An integer as it is, else up to four decimals.
export const quantityText = (quantity: number): string =>
  !Number.isFinite(quantity) ? Unreadable : Number.isInteger(quantity) ? String(quantity) : String(Number(quantity.toFixed(4)))

const Months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'] as const
const pad = (value: number): string => String(value).padStart(2, '0')

const dateOf = (value: string | Date | null | undefined): Date | null => {
  if (value === null || value === undefined || value === '') return null
  const date = value instanceof Date ? value : momentOf(value)
  return Number.isNaN(date.getTime()) ? null : date
}

// "DD-Mon-YYYY", or the dash for a missing or unreadable date.
export const dayText = (value: string | Date | null | undefined): string => {
  const date = dateOf(value)
  return date === null ? '—' : `${pad(date.getDate())}-${Months[date.getMonth()]}-${String(date.getFullYear())}`
}

// "DD-Mon-YYYY HH:MM" in local time.
export const dayTimeText = (value: string | Date | null | undefined): string => {
  const date = dateOf(value)
  return date === null ? '—' : `${dayText(date)} ${pad(date.getHours())}:${pad(date.getMinutes())}`
}

// "s" unless the count is one: "3 products", "1 product".
export const plural = (count: number, word: string): string => `${String(count)} ${word}${count === 1 ? '' : 's'}`
