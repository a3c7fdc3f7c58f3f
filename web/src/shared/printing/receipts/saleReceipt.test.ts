import { beforeEach, describe, expect, it, vi } from 'vitest'
import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'
import { stubCanvasText } from '../../../test/canvasText.ts'
import { createTestPage } from '../calibrationPage.ts'
import { normalizePrintProfile } from '../printProfile.ts'
import type { ReceiptData } from './receiptData.ts'
import { receiptFixture } from './receiptFixture.ts'
import { ReceiptFormats } from './receiptFormat.ts'
import { renderSaleReceipt } from './saleReceipt.ts'
import { buildVerificationUrl } from './verificationUrl.ts'

const parse = (html: string): Document => new DOMParser().parseFromString(html, 'text/html')
// The printed words, one space between the texts of neighbouring elements.
function text(html: string): string {
  const page = parse(html)
  const walker = page.createTreeWalker(page.body, NodeFilter.SHOW_TEXT)
  const parts: string[] = []
  for (let node = walker.nextNode(); node; node = walker.nextNode()) parts.push(node.textContent ?? '')
  return parts.join(' ').replace(/\s+/g, ' ')
}
const formats = ReceiptFormats.map((format) => format.value)

beforeEach(stubCanvasText)

describe('the sale receipt', () => {
  it.each(formats)('%s prints the offline number for an offline sale', (format) => {
    const html = renderSaleReceipt(receiptFixture({ isOffline: true, offlineReceiptNo: 'OFF-77' }), format)
    expect(text(html)).toContain('OFF-77')
    expect(text(html)).not.toContain('R-1001')
    expect(parse(html).title).toBe('Receipt OFF-77')
  })

  it.each(formats)('%s carries the duplicate watermark only on a duplicate and then hides the loyalty coupons', (format) => {
    const loyalty = { hasLoyalty: true, pointsEarned: 12.5, pointsBalance: 100, notifiedCoupons: [{ code: 'LOYAL-1', value: 500 }] }
    const fresh = renderSaleReceipt(receiptFixture({ totals: { ...receiptFixture().totals, loyalty } }), format)
    const duplicate = renderSaleReceipt(receiptFixture({ isDuplicate: true, totals: { ...receiptFixture().totals, loyalty } }), format)
    expect(text(fresh)).not.toContain('DUPLICATE COPY')
    expect(text(fresh)).toContain('LOYAL-1')
    expect(text(fresh)).toContain('12.5 pts')
    expect(text(duplicate)).toContain('DUPLICATE COPY')
    expect(text(duplicate)).not.toContain('LOYAL-1')
  })

  it.each([
    ['8 digits', '12345678', false],
    ['9 digits', '123456789', true],
    ['25 digits', '1234567890123456789012345', true],
    ['26 digits', '12345678901234567890123456', false],
    ['letters', '12345678A', false],
  ])('the staff barcode for %s: %s', (_name, value, shown) => {
    const html = renderSaleReceipt(receiptFixture({ staffScoreBarcode: value, receiptSettings: { displayBarcodeOnReceipt: true } }), 'thermal')
    const svg = parse(html).querySelector('.staff-barcode svg')
    expect(svg !== null).toBe(shown)
    if (shown) expect(svg?.getAttribute('aria-label')).toBe(`Staff scoring barcode ${value}`)
  })

  it('draws the verification QR code only with an address and the setting on', () => {
    const url = 'https://verify.test/verify-receipt?businessId=solo&reference=R-1001'
    const shown = parse(renderSaleReceipt(receiptFixture({ verificationUrl: url }), 'thermal-50'))
    expect(shown.querySelector('.verification-qr svg')?.getAttribute('height')).toBe('112')
    expect(shown.querySelector('.qr-caption')?.textContent).toBe('Scan to verify receipt')
    expect(parse(renderSaleReceipt(receiptFixture(), 'thermal-50')).querySelector('.verification-qr')).toBeNull()
    const off = renderSaleReceipt(receiptFixture({ verificationUrl: url, receiptSettings: { displayVerificationQrOnReceipt: false } }), 'standard')
    expect(parse(off).querySelector('.verification-qr')).toBeNull()
  })

  it.each(formats)('%s prints without the QR code, and says so in the log, when the address is too long for one', (format) => {
    const warning = vi.spyOn(TelemetryLogger, 'warning')
    const url = `https://verify.test/verify-receipt?businessId=solo&reference=${'R'.repeat(4000)}`
    const html = renderSaleReceipt(receiptFixture({ verificationUrl: url }), format)
    expect(parse(html).querySelector('.verification-qr')).toBeNull()
    expect(text(html)).toContain('R-1001')
    expect(warning).toHaveBeenCalledWith('sale.receipt.qr-skipped', 'Receipt printed without its verification QR code', expect.objectContaining({ urlLength: url.length }))
    warning.mockRestore()
  })

  it.each(['thermal', 'thermal-50'] as const)('%s is titled by the offline number when the receipt number is empty', (format) => {
    expect(parse(renderSaleReceipt(receiptFixture({ receiptNo: '', offlineReceiptNo: 'OFF-78' }), format)).title).toBe('Receipt OFF-78')
    expect(parse(renderSaleReceipt(receiptFixture({ receiptNo: 'R-1002', offlineReceiptNo: 'OFF-78' }), format)).title).toBe('Receipt R-1002')
  })

  it.each([
    ['bulk savings beyond the discount', 500, 800, ['Bulk discount: -₦500.00'], ['Other discount']],
    ['a discount beyond the bulk savings', 900, 300, ['Bulk discount: -₦300.00', 'Other discount: -₦600.00'], []],
  ])('splits %s', (_name, discount, savings, shown, hidden) => {
    const data = receiptFixture({
      items: [{ name: 'Rice', quantity: 1, price: 1000, bulkPurchaseSavings: savings }],
      totals: { subtotal: 1000, discount, tax: 0, grandTotal: 1000 - discount },
    })
    const printed = text(renderSaleReceipt(data, 'thermal'))
    for (const line of shown) expect(printed).toContain(line)
    for (const line of hidden) expect(printed).not.toContain(line)
  })

  it('prints the change of a cash payment and no customer line for the cash customer', () => {
    const data = receiptFixture({ customer: { id: 0, name: 'Cash customer' }, payments: [{ type: 'cash', amount: 1500, cash: 2000 }] })
    const printed = text(renderSaleReceipt(data, 'thermal-50'))
    expect(printed).toContain('Change: ₦500.00')
    expect(printed).not.toContain('Customer:')
    expect(printed).not.toContain('Cash customer')
  })

  it.each([
    [30, '18px'],
    ['abc', '9px'],
    [5, '7px'],
    ['12', '12px'],
    ['', '9px'],
    ['  ', '9px'],
    [null, '9px'],
    [true, '9px'],
  ])('the font size %j prints at %s', (fontSize, size) => {
    expect(renderSaleReceipt(receiptFixture({ receiptSettings: { fontSize } }), 'thermal')).toContain(`font-size: ${size};`)
  })

  it('prints an unknown format as the 58 mm roll', () => {
    const html = renderSaleReceipt(receiptFixture(), 'thermal-80' as never)
    expect(html).toContain('@page { size: 50mm auto; margin: 0; }')
    expect(renderSaleReceipt(receiptFixture(), 'thermal')).toContain('@page { size: 72mm auto; margin: 0; }')
    expect(renderSaleReceipt(receiptFixture(), 'standard')).toContain('@page { size: A4; margin: 15mm; }')
  })
})

describe('text from data is inert in every printed document', () => {
  const Hostile = `<script>alert("x")</script> "quoted" 'single' & more`
  const hostile: ReceiptData = receiptFixture({
    receiptNo: Hostile,
    businessInfo: { name: Hostile, outletName: Hostile, address: Hostile, phone: Hostile, email: Hostile, website: Hostile },
    deviceInfo: { name: Hostile },
    cashierInfo: { name: Hostile },
    customer: { id: 4, name: Hostile },
    salesAgentName: Hostile,
    hash: Hostile,
    items: [{ name: Hostile, quantity: 1, price: 100, bulkPurchaseSavings: 10, taxKnown: false }],
    payments: [{ type: Hostile, amount: 100, reference: Hostile }],
    totals: {
      subtotal: 100,
      discount: 0,
      tax: 0,
      grandTotal: 100,
      coupon: { code: Hostile, value: 5 },
      couponIsInformational: true,
      loyalty: { hasLoyalty: true, pointsBalance: 3, notifiedCoupons: [{ code: Hostile, value: 1 }] },
    },
    receiptSettings: { remarks: Hostile, thankYouMessage: Hostile, companyName: Hostile },
  })

  const documents: [string, string][] = [
    ...formats.map((format): [string, string] => [format, renderSaleReceipt(hostile, format)]),
    ...(['receipt', 'label', 'office'] as const).map((purpose): [string, string] => [
      `calibration page (${purpose})`,
      createTestPage(normalizePrintProfile({ printerName: Hostile }, purpose), { validationTitle: Hostile }),
    ]),
  ]

  it.each(documents)('%s', (_name, html) => {
    const page = parse(html)
    expect(page.querySelectorAll('script')).toHaveLength(0)
    expect(html).not.toContain('<script>')
    expect(html).not.toContain('"quoted"')
    expect(page.body.textContent).toContain(Hostile)
  })
})

describe('the verification address', () => {
  it('carries the tenant and the reference, and is none without a tenant', () => {
    const url = new URL(buildVerificationUrl('R 1/2', 'solo', 'https://till.test') ?? '')
    expect(url.pathname).toBe('/verify-receipt')
    expect(url.searchParams.get('businessId')).toBe('solo')
    expect(url.searchParams.get('reference')).toBe('R 1/2')
    expect(buildVerificationUrl('R-1', null)).toBeNull()
    expect(buildVerificationUrl('', 'solo')).toBeNull()
  })
})
