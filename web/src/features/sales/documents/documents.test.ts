import { describe, expect, it, vi } from 'vitest'
import { cartRulesFrom } from '../cart/index.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { PrintDispatcher } from '../../../shared/printing/printDispatcher.ts'
import { renderSalesDocument } from './documentRenderers.ts'
import { evaluateDocumentItems } from './evaluateDocumentItems.ts'
import { printSavedDocument } from './printSavedDocument.ts'
import { readFullDocument, type DocumentItem } from './savedDocument.ts'
import { documentDataOf, type SalesDocumentData } from './salesDocumentData.ts'
import { renderWaybill } from '../../../shared/printing/waybill/waybillDocument.ts'

const item = (changes: Partial<DocumentItem>): DocumentItem => ({
  index: 0,
  key: 'p',
  itemId: 1,
  description: 'Rice',
  code: 'R1',
  unit: 'bag',
  type: 0,
  quantity: 5,
  price: 100,
  currentStock: 3,
  totalStock: 8,
  ...changes,
})

describe('a saved document against the cart limits', () => {
  const service = item({ key: 's', description: 'Delivery', type: 1, quantity: 1, currentStock: null })
  const product = item({})
  it.each([
    { name: 'negative stock not allowed: the current stock', config: {}, check: true, show: true, limits: [999, 3], reason: 'Only 3 available (requested 5)' },
    { name: 'negative stock limited to the total stock', config: { allowNegative: true, limitNegativeToTotalStock: true }, check: true, show: true, limits: [999, 8], reason: null },
    { name: 'negative stock without a limit', config: { allowNegative: true }, check: true, show: true, limits: [999, 999], reason: null },
    { name: 'no stock check: up to its own quantity', config: {}, check: false, show: true, limits: [999, 5], reason: null },
    { name: 'quantities hidden from the user', config: { hideSalesQuantity: true }, check: true, show: false, limits: [999, 3], reason: 'Insufficient stock' },
  ])('$name', ({ config, check, show, limits, reason }) => {
    const rules = cartRulesFrom(config, check, false)
    expect(rules.showStock).toBe(show)
    const evaluated = evaluateDocumentItems([service, product], rules)
    expect(evaluated.map((entry) => entry.limit)).toEqual(limits)
    expect(evaluated[0].available).toBe(true)
    expect(evaluated[1].reason).toBe(reason)
  })

  it('treats a missing stock figure as none', () => {
    const [evaluated] = evaluateDocumentItems([item({ currentStock: null, totalStock: null, quantity: 1 })], cartRulesFrom({}, true, true))
    expect(evaluated.reason).toBe('Only 0 available (requested 1)')
  })
})

const saved = readFullDocument({ invoiceNo: 'PF<1>', typeId: 0, customer: 'Ade & Co', enteredBy: 'Bola', enteredOn: '2026-12-15T10:00:00', items: [] }, null)
const data = (changes: Partial<SalesDocumentData> = {}): SalesDocumentData => ({
  ...documentDataOf(saved, [item({ description: '<b>Rice</b>', quantity: 2, price: 1500 })], { companyName: 'Acme "Foods"', address: '1 Market Road', phoneNo: '0800' }, { code: 'NGN', locale: 'en-NG' }),
  ...changes,
})

describe('saved document forms', () => {
  it('escapes every inserted text and prices lines at the selling price', () => {
    const html = renderSalesDocument(data(), 'thermal')
    expect(html).toContain('<title>Proforma PF&lt;1&gt;</title>')
    expect(html).toContain('Acme &quot;Foods&quot;')
    expect(html).toContain('&lt;b&gt;Rice&lt;/b&gt;')
    expect(html).toContain('Ade &amp; Co')
    expect(html).toContain('Tel: 0800')
    expect(html).toContain('Issued by:')
    expect(html).toMatch(/TOTAL:<\/span><span>₦3,000\.00/)
    expect(html).toContain('Valid for 30 days from date of issue.')
    expect(html).not.toContain('<b>Rice')
  })

  it.each([
    { format: 'thermal-50', width: '50mm auto', code: '16px' },
    { format: 'thermal', width: '72mm auto', code: '20px' },
  ] as const)('a thermal proforma in $format', ({ format, width, code }) => {
    const html = renderSalesDocument(data(), format)
    expect(html).toContain(`@page { size: ${width}; margin: 0; }`)
    expect(html).toContain(`letter-spacing: 3px; font-size: ${code}`)
  })

  it('lays a standard proforma out on A4, while a standard pre-sale slip stays a 210 mm slip', () => {
    expect(renderSalesDocument(data(), 'standard')).toContain('@page { size: A4; margin: 15mm; }')
    const slip = renderSalesDocument(data({ isPreSale: true }), 'standard')
    expect(slip).toContain('<title>Pre-Sale PF&lt;1&gt;</title>')
    expect(slip).toContain('@page { size: 210mm auto; margin: 0; }')
    expect(slip).toContain('font-size: 28px; letter-spacing: 4px')
    expect(slip).toContain('Present this slip to retrieve your order.')
    expect(renderSalesDocument(data({ isPreSale: true }), 'thermal-50')).toContain('letter-spacing: 2px')
  })

  it.each([
    { format: 'standard', page: 'size: A4;' },
    { format: 'thermal-50', page: 'size: 72mm auto;' },
  ] as const)('a $format waybill names its recipient, escaped', ({ format, page }) => {
    const html = renderWaybill({ ...data(), recipient: { name: 'Kemi <O>', address: '2 "Dock" Lane', phone: '', email: 'k@example.com' } }, format)
    expect(html).toContain(page)
    expect(html).toContain('Kemi &lt;O&gt;')
    expect(html).toContain('2 &quot;Dock&quot; Lane')
    expect(html).not.toContain('Phone:')
    expect(html).toContain('<td>&lt;b&gt;Rice&lt;/b&gt;</td><td>2</td><td>bag</td>')
  })

  it('prints through printReceipt in the stored format, an unknown one as thermal-50', async () => {
    localStorage.setItem('receiptFormat', 'dot-matrix')
    const print = vi.spyOn(ReceiptService, 'printReceipt')
    const printHtml = vi.spyOn(PrintDispatcher, 'printPrepared').mockResolvedValue({ status: 'printed', provider: 'browser-dialog', operationId: 'op', attempts: 1 })
    expect(await printSavedDocument(data())).toBeNull()
    expect(print.mock.calls[0][1]).toBe('thermal-50')
    expect(printHtml.mock.calls[0][0].html).toContain('letter-spacing: 3px; font-size: 16px')
    printHtml.mockResolvedValue({ status: 'unsupported', provider: 'none', operationId: 'op', attempts: 1 })
    expect(await printSavedDocument(data())).toBe('Printing is unavailable on this device.')
    vi.restoreAllMocks()
  })
})
