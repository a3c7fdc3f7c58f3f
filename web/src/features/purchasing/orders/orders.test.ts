import { describe, expect, it } from 'vitest'
import { orderCsv } from './orderCsv.ts'
import { layOutOrder, type LayoutDocument } from './orderPdfLayout.ts'
import { packPlan } from './packPlan.ts'
import { orderFileName, PurchaseOrder } from './purchaseOrder.ts'

const packs = [{ priceId: 7, description: 'Carton', packSize: 12 }]

describe('pack rounding', () => {
  it.each([
    ['25 in packs of 12', 25, 7, { packCount: 3, finalQuantity: 36, breakdown: '3 packs × 12 = 36 units', preferenceUnavailable: false }],
    ['exactly one pack', 12, 7, { packCount: 1, finalQuantity: 12, breakdown: '1 pack × 12 = 12 units' }],
    ['no pack chosen', 25, null, { packCount: null, finalQuantity: 25, breakdown: '25 base units', preferenceUnavailable: false }],
    ['a saved pack no longer offered', 25, 9, { selectedPriceId: null, finalQuantity: 25, breakdown: '25 base units', preferenceUnavailable: true }],
  ])('%s', (_case, base, preferred, expected) => {
    expect(packPlan(base, packs, preferred)).toMatchObject(expected)
  })
})

const order = (items: number, change: Record<string, unknown> = {}) =>
  PurchaseOrder.parse({
    orderId: 4,
    orderNo: 'PO/2024 01',
    supplier: 'Acme "Best" Ltd',
    receivingStore: 'Main Store',
    enteredOn: '2024-01-05',
    remarks: '',
    statusId: 0,
    items: Array.from({ length: items }, (_, index) => ({ productId: index + 1, code: `C${String(index + 1)}`, description: `Item ${String(index + 1)}`, unit: 'pc', quantity: 2, agreedPrice: 150.5 })),
    ...change,
  })

describe('the order files', () => {
  it('names the file after the order number', () => {
    expect(orderFileName('PO/2024 01', 'csv')).toBe('PO-2024-01.csv')
    expect(orderFileName('', 'pdf')).toBe('purchase-order.pdf')
  })

  it('writes the CSV with a byte-order mark, CRLF rows and every cell quoted', () => {
    const text = orderCsv(order(1, { supplier: '' }))
    expect(text.startsWith('\uFEFF"Order","PO/2024 01"\r\n"Supplier","Unassigned"\r\n')).toBe(true)
    expect(text.split('\r\n').slice(5)).toEqual(['', '"Code","Product","Unit","Quantity","Agreed Price","Total"', '"C1","Item 1","pc","2","150.5","301"'])
    expect(orderCsv(order(0))).toContain('"Supplier","Acme ""Best"" Ltd"')
  })
})

interface Recorded {
  page: number
  text: string
  y: number
  size: number
  bold: boolean
}

function recording(): { document: LayoutDocument; lines: Recorded[] } {
  const lines: Recorded[] = []
  let page = 1
  return {
    lines,
    document: {
      text: (text, x, y, style) => {
        expect(x).toBe(15)
        lines.push({ page, text, y: Math.round(y * 100) / 100, ...style })
      },
      newPage: () => { page += 1 },
    },
  }
}

describe('the order PDF layout', () => {
  it('starts at 18 mm and advances each line by 0.45 × its size + 2', () => {
    const { document, lines } = recording()
    layOutOrder(order(1), document)
    expect(lines.slice(0, 3).map((line) => [line.text, line.y, line.size, line.bold])).toEqual([
      ['Purchase Order', 18, 18, true],
      ['PO/2024 01', 28.1, 13, true],
      ['Supplier: Acme "Best" Ltd', 35.95, 10, false],
    ])
    expect(lines.map((line) => line.text).slice(5)).toEqual(['Items', '1. Item 1 (C1)', '2 pc × 150.50 = 301.00', 'Estimated total: 301.00'])
  })

  it('moves a line that would start at 278 mm or below to a new page, back at 18 mm', () => {
    const { document, lines } = recording()
    layOutOrder(order(30, { remarks: 'Deliver before noon' }), document)
    const firstOnPageTwo = lines.findIndex((line) => line.page === 2)
    expect(firstOnPageTwo).toBeGreaterThan(0)
    expect(lines[firstOnPageTwo - 1]?.y).toBeLessThan(278)
    expect(lines[firstOnPageTwo]?.y).toBe(18)
    expect(lines.every((line) => line.y < 278)).toBe(true)
    expect(lines.at(-1)?.text).toBe('Estimated total: 9,030.00')
  })

  it('names an order without a number by its id', () => {
    const { document, lines } = recording()
    layOutOrder(order(0, { orderNo: '' }), document)
    expect(lines[1]?.text).toBe('Order #4')
  })
})
