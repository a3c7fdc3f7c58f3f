export interface Comparison {
  text: string
  trend: 'up' | 'down' | 'neutral'
}

export function compareTransactions(today: number, yesterday: number): Comparison {
  if (today === 0 && yesterday === 0) return { text: 'No transactions yesterday', trend: 'neutral' }
  if (yesterday === 0) return { text: `+${String(today)} vs yesterday`, trend: 'up' }
  const percent = String(Math.round((Math.abs(today - yesterday) / yesterday) * 100))
  if (today > yesterday) return { text: `+${percent}% vs yesterday`, trend: 'up' }
  if (today < yesterday) return { text: `-${percent}% vs yesterday`, trend: 'down' }
  return { text: 'Same as yesterday', trend: 'neutral' }
}

export function dateText(value: unknown): string {
  const time = typeof value === 'string' || typeof value === 'number' ? new Date(value) : null
  if (!time || Number.isNaN(time.getTime())) return '—'
  return time.toLocaleDateString('en-GB', { day: '2-digit', month: 'short', year: 'numeric' })
}

export function quantityText(value: unknown): string {
  return (Number(value) || 0).toLocaleString(undefined, { maximumFractionDigits: 2 })
}
