import { afterEach, describe, expect, it, vi } from 'vitest'
import { PrintDispatcher } from '../printDispatcher.ts'
import type { ReceiptData } from '../receipts/receiptData.ts'
import { ReceiptService } from '../receipts/receiptService.ts'
import { printWaybill } from './waybillPrint.ts'

const receipt = {
  receiptNo: 'R-100',
  timestamp: '2026-12-15T10:00:00',
  businessInfo: {},
  customer: { id: 7, name: 'Kemi' },
  items: [{ name: 'Rice <50kg>', quantity: 2, price: 100 }],
  payments: [],
  totals: { subtotal: 200, tax: 0, discount: 0, grandTotal: 200 },
} as unknown as ReceiptData

afterEach(() => {
  vi.restoreAllMocks()
})

describe('printing a sale’s waybill', () => {
  it.each([
    { receiptFormat: 'standard', printedAs: 'standard' },
    { receiptFormat: 'thermal-50', printedAs: 'thermal' },
    { receiptFormat: 'thermal', printedAs: 'thermal' },
  ])('prints a $receiptFormat receipt’s waybill as $printedAs', async ({ receiptFormat, printedAs }) => {
    const print = vi.spyOn(ReceiptService, 'printReceipt').mockResolvedValue(true)
    expect(await printWaybill(receipt, { name: 'Kemi', address: '2 Dock Lane', phone: '', email: '' }, {}, receiptFormat)).toBeNull()
    expect(print.mock.calls[0][1]).toBe(printedAs)
  })

  it('says when the waybill could not print', async () => {
    const recipient = { name: 'Kemi', address: '2 Dock Lane', phone: '', email: '' }
    const printHtml = vi.spyOn(PrintDispatcher, 'printPrepared').mockResolvedValue({ status: 'unsupported', provider: 'none', operationId: 'op', attempts: 1 })
    expect(await printWaybill(receipt, recipient, {}, 'thermal')).toBe('Waybill printing is unavailable on this device.')
    expect(printHtml.mock.calls[0][0].html).toContain('Rice &lt;50kg&gt;')
    vi.spyOn(ReceiptService, 'printReceipt').mockRejectedValue(new Error(''))
    expect(await printWaybill(receipt, recipient, {}, 'thermal')).toBe('Waybill printing failed. Retry from the completed sale.')
  })
})
