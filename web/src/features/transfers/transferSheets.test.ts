import { describe, expect, it } from 'vitest'
import { sheetHtml } from '../../shared/printSheets/index.ts'
import { transferProductsOf, type TransferProduct } from './transferProducts.ts'
import type { TransferDraft } from './transferDraft.ts'
import { transferOf } from './transferRecord.ts'
import { detailSheets, postedSheets } from './transferSheets.ts'

const hostile = '<img src=x onerror=alert(1)>'
const products = transferProductsOf([
  { id: 101, description: 'Milk 1L', unit: 'Pcs', cost: 900, totalStocks: 17, '1': 5 },
  { id: 103, description: hostile, unit: 'Bar', cost: 200, totalStocks: 40, '1': 40 },
])
const productOf = (id: number) => products.find((product) => product.id === id) as TransferProduct
const milk = productOf(101)
const soap = productOf(103)

const draft: TransferDraft = {
  sourceStore: { id: 1, name: 'Main Store' },
  transferDate: '2026-12-10',
  activePendingId: null,
  items: [
    { productId: 101, product: milk, unitCost: 900, transfers: [{ storeId: 2, storeName: 'Front Shop', quantity: 3 }, { storeId: 3, storeName: hostile, quantity: 2.5 }] },
    { productId: 103, product: soap, unitCost: 200, transfers: [{ storeId: 2, storeName: 'Front Shop', quantity: 0.25 }] },
  ],
}

describe('the sheets of a posted transfer', () => {
  it.each([
    ['one movement per destination', [{ movementNo: 'TRF-0042', id: '42' }, { movementNo: '', id: '43' }], ['STOCK TRANSFER - TRF-0042', 'STOCK TRANSFER - #43']],
    ['fewer movements than destinations', [{ movementNo: 'TRF-0042', id: '42' }], ['STOCK TRANSFER - TRF-0042', 'STOCK TRANSFER - TRF-0042']],
  ])('gives one sheet per destination with %s', (_case, movements, headings) => {
    const sheets = postedSheets(draft, movements, 'Acme Foods')
    expect(sheets.map((entry) => entry.store)).toEqual(['Front Shop', hostile])
    expect(sheets.map((entry) => entry.sheet.heading)).toEqual(headings)
    expect(sheets.map((entry) => entry.sheet)).toMatchObject([
      {
        company: 'Acme Foods',
        lines: ['From Main Store To Front Shop', '10-Dec-2026'],
        tables: [{ rows: [['Milk 1L', 'Pcs', '3'], [hostile, 'Bar', '0.25']], totals: ['Total Units', '', '3.25'] }],
        closing: [expect.stringMatching(/^Powered by Quillmar - /) as string],
      },
      { lines: [`From Main Store To ${hostile}`, '10-Dec-2026'], tables: [{ rows: [['Milk 1L', 'Pcs', '2.5']] }] },
    ])
  })

  it.each(['a4', 'slip'] as const)('prints every destination in one %s document with the values escaped', (layout) => {
    const html = sheetHtml(postedSheets(draft, [{ movementNo: 'TRF-0042', id: '42' }, { movementNo: 'TRF-0043', id: '43' }], 'Acme Foods').map((entry) => entry.sheet), layout)
    expect(html.split('<section class="sheet">')).toHaveLength(3)
    expect(html).not.toContain('<img')
    expect(html).toContain('From Main Store To &lt;img src=x onerror=alert(1)&gt;')
    expect(html.includes('break-before: page')).toBe(layout === 'a4')
  })
})

describe('the sheets of a transfer on its detail', () => {
  it('heads each store group with the movement, leaving incoming rows out', () => {
    const transfer = transferOf({
      moveId: 42,
      movementNo: 'TRF-0042',
      fromStore: 'Main Store',
      toStore: 'Front Shop',
      enteredOn: '2026-12-10T09:00:00',
      items: [
        { description: 'Milk 1L', unit: 'Pcs', store: 'Main Store', typeId: 9, stockOut: 3, quantity: 0 },
        { description: 'Milk 1L', unit: 'Pcs', store: 'Front Shop', typeId: 10, stockIn: 3, quantity: 3 },
      ],
    })
    const sheets = detailSheets(transfer, 'COMPANY NAME')
    expect(sheets).toHaveLength(1)
    expect(sheets[0]?.sheet).toMatchObject({
      company: 'COMPANY NAME',
      heading: 'STOCK MOVEMENT - #TRF-0042',
      lines: ['From Main Store To Front Shop', '10-Dec-2026'],
      tables: [{ rows: [['Milk 1L', 'Pcs', '3']], totals: ['Total Units', '', '3'] }],
    })
  })
})
