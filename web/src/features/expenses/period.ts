// The list's period: by default from the first of the month at 00:00 until today at 23:59.
const pad = (value: number): string => String(value).padStart(2, '0')
const localDay = (date: Date): string => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`

export interface Period {
  from: string
  to: string
}

export const defaultPeriod = (now = new Date()): Period => ({
  from: `${localDay(new Date(now.getFullYear(), now.getMonth(), 1))}T00:00`,
  to: `${localDay(now)}T23:59`,
})

// A local date-time of 16 characters travels with its seconds.
export const withSeconds = (value: string): string => (value.length === 16 ? `${value}:00` : value)

export const todayText = (now = new Date()): string => localDay(now)
