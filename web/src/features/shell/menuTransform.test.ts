import { describe, expect, it } from 'vitest'
import type { MenuItem } from './menuRecords.ts'
import { slugify, transformMenuItems } from './menuTransform.ts'

const only = (item: MenuItem) => Object.values(transformMenuItems([item])).flat()

describe('transformMenuItems', () => {
  it.each([
    {
      name: 'an inventory report position goes under the stock summary',
      item: { id: 4, section: 'Reports', group: 'InventoryReport', key: 'Position', label: 'Stock position' },
      expected: {
        url: '/reporting/inventoryreport/stocksummary/position',
        description: 'Inventory Report · Stock position',
        title: 'Stock position',
        accessRequired: 'reports.view',
        id: '4',
      },
    },
    {
      name: 'the transactions summary takes its own title and description',
      item: { id: 1, section: 'Reports', group: 'TransactionsReport', key: 'Summary', label: 'x' },
      expected: { title: 'Transactions Report', description: 'Full transaction history with payment breakdown & drill-down' },
    },
    {
      name: 'an ordinary item builds its url from section, group and key',
      item: { id: 9, section: 'Admin', group: 'Stock Items', key: 'Manage Brands!', label: 'Brands' },
      expected: { url: '/administrative/stock-items/manage-brands', accessRequired: 'admin.view', icon: 'menu' },
    },
    {
      name: 'an item without group or key falls back to general and its label',
      item: { section: 'Sales', label: 'Quick Sale' },
      expected: { url: '/sales/general/quick-sale', description: 'Quick Sale', id: 'item-0', sortOrder: 0 },
    },
    {
      name: 'receivables and payables have their own address',
      item: { id: 3, section: 'Reports', group: 'Accounts', key: 'ReceivablesPayables' },
      expected: { url: '/reporting/accounts/receivables-payables', description: 'Accounts · ReceivablesPayables' },
    },
  ])('$name', ({ item, expected }) => {
    expect(only(item)).toEqual([expect.objectContaining(expected)])
  })

  it('drops items of other sections', () => {
    expect(only({ id: 1, section: 'Other', key: 'x' })).toEqual([])
  })

  it('sorts each section by its ids', () => {
    const groups = transformMenuItems([
      { id: 30, section: 'Sales', key: 'b' },
      { id: 10, section: 'Sales', key: 'a' },
    ])
    expect(groups.sales.map((entry) => entry.key)).toEqual(['a', 'b'])
  })

  it('gives four empty sections for a reply that is not a list', () => {
    expect(transformMenuItems({ items: [] })).toEqual({ administrative: [], operations: [], sales: [], reporting: [] })
  })

  it.each([
    { given: '  Stock -- Transfer  ', slug: 'stock-transfer' },
    { given: 'A/B & C', slug: 'a-b-c' },
  ])('slugify("$given")', ({ given, slug }) => {
    expect(slugify(given)).toBe(slug)
  })
})
