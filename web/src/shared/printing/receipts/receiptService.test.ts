import { beforeEach, describe, expect, it } from 'vitest'
import { stubCanvasText } from '../../../test/canvasText.ts'
import { withPrintHost } from '../../../test/printHost.ts'
import { ProfileStore } from '../profileStore.ts'
import { receiptFixture } from './receiptFixture.ts'
import { mapReceiptPrintData, receiptPrintDataSchema } from './receiptPrintData.ts'
import { ReceiptService } from './receiptService.ts'
import { validateEmail } from './receiptText.ts'
import { renderSaleReceipt } from './saleReceipt.ts'


const print = withPrintHost()

beforeEach(stubCanvasText)

describe('printing a receipt', () => {
  it('prints copies one after another as single copies, the later ones marked as duplicates', async () => {
    await ProfileStore.saveProfile('receipt', { copies: 3 })
    expect(await ReceiptService.printReceipt(receiptFixture(), 'thermal', renderSaleReceipt)).toBe(true)
    const prints = print.current.prints()
    expect(prints).toHaveLength(3)
    const [first] = prints.map((args) => String(args.operationId))
    expect(first).toMatch(/^print-/)
    expect(prints.map((args) => args.operationId)).toEqual([first, `${first}-copy-2`, `${first}-copy-3`])
    expect(prints.map((args) => args.copies)).toEqual([1, 1, 1])
    expect(prints.map((args) => String(args.html).includes('DUPLICATE COPY'))).toEqual([false, true, true])
    expect(prints[0].purpose).toBe('receipt')
  })

  it('stops at a failed copy and passes the print error on', async () => {
    await ProfileStore.saveProfile('office', { printerName: 'Office', copies: 3 })
    print.current.state.printFailure = 'Open native Windows printer: no queue'
    await expect(ReceiptService.printReceipt(receiptFixture(), 'standard', renderSaleReceipt)).rejects.toMatchObject({
      name: 'PrintOperationalError',
      code: 'spooler-failed',
    })
    expect(print.current.prints()).toHaveLength(1)
    expect(print.current.prints()[0].purpose).toBe('office')
  })

  it('resolves false when the host cannot print or the receipt cannot be rendered', async () => {
    print.current.state.status = 'unsupported'
    expect(await ReceiptService.printReceipt(receiptFixture(), 'thermal', renderSaleReceipt)).toBe(false)
    const broken = (): string => {
      throw new Error('no layout')
    }
    expect(await ReceiptService.printReceipt(receiptFixture(), 'thermal', broken)).toBe(false)
    expect(print.current.prints()).toHaveLength(1)
  })
})

describe('reading the service print data', () => {
  const serverData = {
    ReceiptNo: 'R-9',
    Items: [{ Description: 'Rice', Quantity: '2', Price: 100, Tax: 'n/a' }],
    generatedFromSavedTransaction: true,
    documentVersion: 1,
    couponTotal: 50,
    redeemedCoupons: ['SAVE5', 'VIP'],
    subtotal: 200,
    grandTotal: 150,
    discount: 0,
    tax: 7.5,
    cardPayment: 100,
    cashPayment: 50,
    webPayment: 0,
    customerId: 0,
    customerName: 'Cash',
    cashierName: 'Ada',
    businessName: 'Solo Traders',
  }

  it('maps the items, totals, coupon and payments of a saved document', () => {
    const data = mapReceiptPrintData(receiptPrintDataSchema.parse(serverData), { code: 'NGN' }, 'approval-1')
    expect(data.items[0]).toMatchObject({ name: 'Rice', quantity: 2, price: 100, tax: 0, gross: 200, net: 200, code: '', unit: '' })
    expect(data.totals).toMatchObject({ subtotal: 200, grandTotal: 150, tax: 7.5, coupon: { code: 'SAVE5, VIP', value: 50 }, couponIsInformational: false })
    expect(data.payments).toEqual([{ type: 'cash', amount: 50 }, { type: 'card', amount: 100 }])
    expect(data).toMatchObject({ customer: null, isDuplicate: true, approvalSessionId: 'approval-1', receiptNo: 'R-9' })
  })

  it('prints the change of the cash the service says was handed over', () => {
    const data = mapReceiptPrintData(receiptPrintDataSchema.parse({ ...serverData, cardPayment: 0, cashPayment: 3250, cashTendered: 5000 }), { code: 'NGN', locale: 'en-NG' })
    expect(data.payments).toEqual([{ type: 'cash', amount: 3250, cash: 5000 }])
    const text = renderSaleReceipt(data, 'thermal').replace(/<[^>]+>/g, ' ').replace(/\s+/g, ' ')
    expect(text).toContain('Cash ₦3,250.00')
    expect(text).toContain('Change: ₦1,750.00')
  })

  it('takes the item sums and no coupon for a document that was not saved', () => {
    const data = mapReceiptPrintData(receiptPrintDataSchema.parse({ ...serverData, generatedFromSavedTransaction: false, customerId: 4 }))
    expect(data.totals).toMatchObject({ subtotal: 200, grandTotal: 200, discount: 0, tax: 0, coupon: null })
    expect(data.customer).toEqual({ id: 4, name: 'Cash' })
  })
})

describe('e-mail addresses', () => {
  it.each([
    ['ada@shop.test', true],
    ['ada@shop', false],
    ['ada@@shop.test', false],
    ['ada @shop.test', false],
    ['@shop.test', false],
    ['ada@shop.co.uk', true],
  ])('%s is %s', (address, valid) => {
    expect(validateEmail(address)).toBe(valid)
  })
})
