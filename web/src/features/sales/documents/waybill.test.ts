import { afterEach, describe, expect, it, vi } from 'vitest'
import { PrintDispatcher } from '../../../shared/printing/printDispatcher.ts'
import type { ReceiptData } from '../../../shared/printing/receipts/receiptData.ts'
import { ReceiptService } from '../../../shared/printing/receipts/receiptService.ts'
import { readAgents } from '../agents/salesAgents.ts'
import { deliveryInfoOf, printWaybill, waybillDetailsMissing, waybillFor } from './waybill.ts'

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

describe('a sale’s waybill', () => {
  it('starts from the customer (not the cash customer) and needs a name and an address once asked for', () => {
    expect(waybillFor({ name: 'Kemi Obi', mobileNo: '0803', email: 'k@o.ng' })).toEqual({ printWaybill: false, name: 'Kemi Obi', address: '', phone: '0803', email: 'k@o.ng' })
    expect(waybillFor({ name: 'CASH CUSTOMER' }).name).toBe('')
    const chosen = { ...waybillFor(null), printWaybill: true, name: 'Kemi' }
    expect(waybillDetailsMissing(chosen)).toBe(true)
    expect(waybillDetailsMissing({ ...chosen, address: '  ' })).toBe(true)
    expect(waybillDetailsMissing({ ...chosen, address: '2 Dock Lane' })).toBe(false)
    expect(waybillDetailsMissing({ ...chosen, printWaybill: false })).toBe(false)
  })

  it('sends no delivery details without a waybill, else each cut to its length', () => {
    expect(deliveryInfoOf(waybillFor(null))).toBeNull()
    const long = { printWaybill: true, name: 'n'.repeat(160), address: 'a'.repeat(400), phone: '0'.repeat(30), email: 'e'.repeat(160) }
    expect(deliveryInfoOf(long)).toEqual({ name: 'n'.repeat(150), address: 'a'.repeat(350), phone: '0'.repeat(25), email: 'e'.repeat(150) })
  })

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

describe('the sales agents', () => {
  it('reads each agent’s id and name, leaving out entries without an id', () => {
    expect(readAgents([{ id: 7, name: 'Tolu' }, { Id: '8', firstName: 'Emeka', lastName: 'Obi' }, { name: 'Nobody' }, 'x'])).toEqual([
      { id: 7, name: 'Tolu' },
      { id: '8', name: 'Emeka Obi' },
    ])
  })
})
