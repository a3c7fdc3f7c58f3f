import { describe, expect, it } from 'vitest'
import { lineFromProduct, type CartLine } from '../cart/index.ts'
import { product } from '../cart/cartFixture.ts'
import { serveSalesFake } from '../fakeService/serveSalesFake.ts'
import { atMainStore } from './atMainStore.ts'
import { LayawayClient } from '../../../shared/layaways/layawayClient.ts'
import { buildInvoiceRequest } from '../salesRequests.ts'
import { SalesService } from '../salesService.ts'
import { invoiceDraftOf, invoicePriceOf } from './invoiceDraft.ts'
import { mergeSelected } from './recallAtTill.ts'
import type { SavedDocumentEntry } from './savedDocument.ts'

const line = (changes: Partial<CartLine>): CartLine => ({ ...lineFromProduct(product({ id: 'p-7', sellingPrice: 100 }), 3), ...changes })
const NoTax = { rate: 0, mode: 0 }

describe('the cart saved as an invoice', () => {
  it.each([
    { name: 'a recalled price wins over a level price', changes: { recalledPrice: 80, effectivePrice: 90 }, levels: true, wholesale: false, price: 80 },
    { name: 'the level price where levels apply', changes: { effectivePrice: 90 }, levels: true, wholesale: false, price: 90 },
    { name: 'the selling price on a screen without levels', changes: { effectivePrice: 90 }, levels: false, wholesale: false, price: 100 },
    { name: 'the selling price on the wholesale pricing', changes: { effectivePrice: 90 }, levels: true, wholesale: true, price: 100 },
  ])('$name', ({ changes, levels, wholesale, price }) => {
    expect(invoicePriceOf(line(changes), { allowPriceLevels: levels, wholesale, tax: NoTax })).toBe(price)
  })

  it('carries the discount in percent and the tax of the discounted line', () => {
    // 3 × 100 less 30: 10 %; 7.5 % on top of 270.
    const draft = invoiceDraftOf(
      { lines: [line({ discountAmount: 30, taxable: true })], customer: null, customerName: '', recalled: null },
      { allowPriceLevels: false, wholesale: false, tax: { rate: 7.5, mode: 2 } },
    )
    expect(draft.items[0]).toMatchObject({ price: 100, quantity: 3, percentDiscount: 10, tax: 20.25, existingId: 0 })
  })

  it('names the cash customer as typed, and keeps an edited invoice its id, lines and store', () => {
    const recalled = { invoiceId: 41, invoiceNo: 'PF0041', profileId: 0, typeId: 0, storeId: 2 }
    const draft = invoiceDraftOf({ lines: [line({ existingId: 9 })], customer: { id: 0, name: 'CASH CUSTOMER' }, customerName: '  Ade Stores ', recalled }, { allowPriceLevels: false, wholesale: false, tax: NoTax })
    expect(buildInvoiceRequest(draft, 'Proforma', { id: 1 })).toMatchObject({
      type: 0,
      storeId: 2,
      existingId: 41,
      customer: { id: 0, name: 'Ade Stores' },
      items: [expect.objectContaining({ existingId: 9 })],
    })
    const blank = invoiceDraftOf({ lines: [line({})], customer: null, customerName: ' ', recalled: { ...recalled, invoiceId: 0, typeId: 2 } }, { allowPriceLevels: false, wholesale: false, tax: NoTax })
    expect(buildInvoiceRequest(blank, 'PreSales', { id: 1 })).toMatchObject({ type: 1, storeId: 1, existingId: 0, customer: { id: 0, name: 'CASH CUSTOMER' } })
  })
})

describe('documents brought back at the till', () => {
  const fake = serveSalesFake()
  const entry = (changes: Partial<SavedDocumentEntry>): SavedDocumentEntry => ({
    id: '1',
    invoiceNo: 'PF0001',
    customer: '',
    phone: '',
    totalAmount: 0,
    enteredOn: '',
    itemCount: 0,
    typeId: 0,
    enteredBy: '',
    isLayaway: false,
    layawayId: null,
    ...changes,
  })

  atMainStore()

  it('merges a pro-forma and a layaway sharing a product into one line, skipping one that fails to load', async () => {
    const [rice, beans] = fake().products
    await SalesService.submitInvoice({ items: [{ itemId: rice.itemId, type: rice.type, quantity: 2, price: 100 }, { itemId: beans.itemId, type: beans.type, quantity: 1, price: 50 }] }, 'Proforma', { idempotencyKey: 'doc-1' })
    await LayawayClient.save({ items: [{ productKey: rice.id, itemId: rice.itemId, type: rice.type, description: rice.description, quantity: 3, price: 100 }] })
    const outcome = await mergeSelected(
      [entry({}), entry({ id: 'la-1', invoiceNo: 'LY0001', typeId: 2, isLayaway: true, layawayId: '1' }), entry({ id: '9', invoiceNo: 'PF0009' })],
      1,
    )
    if (!outcome.ok) throw new Error(outcome.message)
    const { merged } = outcome
    expect(merged.skipped).toBe('1 invoice(s) failed to load and were skipped.')
    expect(merged.preview).toMatchObject({ invoiceNo: 'PF0001 + LY0001', merged: true })
    expect(merged.preview.items.map((item) => [item.description, item.quantity])).toEqual([
      [rice.description, 5],
      [beans.description, 1],
    ])
    expect(merged.document.header).toMatchObject({ _invoiceIds: [1], _layawayIds: [1] })
  })

  it('says so when none of the ticked documents load', async () => {
    expect(await mergeSelected([entry({ invoiceNo: 'PF0008' }), entry({ invoiceNo: 'PF0009' })], 1)).toEqual({ ok: false, message: 'Failed to load 2 invoice(s). No items to preview.' })
  })
})
