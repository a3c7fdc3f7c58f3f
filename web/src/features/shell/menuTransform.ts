// The per-user menu the business service sends, shaped into the four sections.
import type { MenuGroups, MenuItem } from './menuRecords.ts'
import { MenuItemList } from './menuReaders.ts'
import { Sections } from '../../shared/menu/sections.ts'

const reportingUrl = (key: string): string => `/reporting/${key}`

const ReportingKeys = [
  'transactionsreport/payments',
  'transactionsreport/discounts',
  'transactionsreport/tax',
  'transactionsreport/refunds',
  'transactionsreport/bankdeposits',
  'transactionsreport/expenses',
  'salesreport/presales',
  'salesreport/comparison',
  'inventoryreport/stocksummary',
  'accounts/evacuation',
  'accounts/ledgers',
  'accounts/statements',
  'accounts/payroll',
  'staff/reports',
  'transactor/reports',
  'inventory/reports',
]

const Overrides: Readonly<Record<string, { title?: string; description?: string; url?: string }>> = {
  'transactionsreport/summary': {
    title: 'Transactions Report',
    description: 'Full transaction history with payment breakdown & drill-down',
  },
  'salesreport/allsales': { title: 'Sales Report', description: 'Item-level sales with grouping, filters & profit analysis' },
  ...Object.fromEntries(ReportingKeys.map((key) => [key, { url: reportingUrl(key) }])),
  ...Object.fromEntries(
    ['position', 'valuation', 'transfers'].map((view) => [`inventoryreport/${view}`, { url: `/reporting/inventoryreport/stocksummary/${view}` }]),
  ),
  'accounts/receivablespayables': { url: '/reporting/accounts/receivables-payables' },
}

export function slugify(text: string): string {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '')
}

export const emptyMenuGroups = (): MenuGroups => ({ administrative: [], operations: [], sales: [], reporting: [] })

function describe(item: MenuItem): string {
  if (item.group) return `${item.group.replace(/([A-Z])/g, ' $1').trim()} · ${item.label || item.key || ''}`
  return item.label || item.key || 'Menu Item'
}

export function transformMenuItems(items: unknown): MenuGroups {
  const groups = emptyMenuGroups()
  if (!Array.isArray(items)) {
    console.error('transformMenuItems: API response is not an array:', items)
    return groups
  }
  MenuItemList.parse(items).forEach((item, position) => {
    const section = Sections.find((candidate) => candidate.sent === item.section)
    if (!section) return
    const groupSlug = slugify(item.group || 'general')
    const keySlug = slugify(item.key || item.label || 'item')
    const override = Overrides[`${groupSlug}/${keySlug}`] ?? {}
    const numericId = typeof item.id === 'number' ? item.id : Number.NaN
    groups[section.id].push({
      id: item.id === undefined || item.id === null ? `item-${String(position)}` : String(item.id),
      title: override.title ?? (item.label || item.key || 'Menu Item'),
      description: override.description ?? describe(item),
      icon: item.icon || 'menu',
      url: override.url ?? `/${section.id}/${groupSlug}/${keySlug}`,
      accessRequired: section.permission,
      isEnabled: true,
      sortOrder: Number.isNaN(numericId) ? position : numericId,
      key: item.key,
      group: item.group,
      section: item.section,
      type: item.type,
    })
  })
  for (const list of Object.values(groups)) list.sort((a, b) => a.sortOrder - b.sortOrder)
  return groups
}
