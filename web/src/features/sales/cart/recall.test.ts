import { describe, expect, it } from 'vitest'
import { RecalledType } from './cartLine.ts'
import { product } from './cartFixture.ts'
import { mergeDocuments, recallDocument, recallLayaway, redirectFor } from './recall.ts'
import { readDocument, type LoadedDocument } from './recalledDocument.ts'

const catalogue = [product({ id: 'p1', name: 'Rice', price: 120, costPrice: 60 }), product({ id: 'p2', name: 'Beans', price: 40 })]

const presale = (lines: unknown[], extra: Record<string, unknown> = {}): LoadedDocument =>
  readDocument({ id: 11, invoiceNo: 'PS0011', typeId: 1, profileId: 3, customer: { id: 7, name: 'Ada' }, items: lines, ...extra }, 'invoice')
const layaway = (lines: unknown[]): LoadedDocument => readDocument({ id: 4, code: 'LY0004', profileId: 0, customerId: 8, customerName: 'Bola', items: lines }, 'layaway')

const fulfilled = (value: LoadedDocument): PromiseSettledResult<LoadedDocument> => ({ status: 'fulfilled', value })
const rejected: PromiseSettledResult<LoadedDocument> = { status: 'rejected', reason: new Error('gone') }
const retail = { id: 3, description: 'Retail 3' }

describe('one layaway', () => {
  it('replaces the cart, selects its customer and all its lines, with 999 stock where none is given', () => {
    const result = recallLayaway(layaway([{ productKey: 'p1', description: 'Rice', quantity: 2, price: 110 }]), catalogue)
    expect(result.recalled).toMatchObject({ layawayId: 4, invoiceId: 0, invoiceNo: 'LY0004', profileId: 0, typeId: RecalledType.Layaway, customerId: 8 })
    expect(result.customer).toEqual({ id: 8, name: 'Bola' })
    expect(result.lines[0]).toMatchObject({ id: 'p1', quantity: 2, price: 110, currentStock: 999, totalStock: 999 })
    expect(result.selection).toEqual(['p1'])
    expect(result.message).toBe('Loaded 1 item(s) from LY0004')
  })
})

describe('several documents merged', () => {
  it('a pre-sale and a layaway sharing a product become one line of both quantities', () => {
    const merged = mergeDocuments([
      fulfilled(presale([{ productKey: 'p1', description: 'Rice', quantity: 2, price: 100 }])),
      fulfilled(layaway([{ productKey: 'p1', description: 'Rice', quantity: 3, price: 100 }, { productKey: 'p2', description: 'Beans', quantity: 1, price: 40 }])),
    ])
    expect(merged.ok).toBe(true)
    if (!merged.ok) return
    expect(merged.document.lines.map((line) => [line.key, line.quantity])).toEqual([['p1', 5], ['p2', 1]])
    expect(merged.document.header).toMatchObject({ invoiceNo: 'PS0011', typeId: 1, _invoiceIds: [11], _layawayIds: [4] })
    expect(merged.skipped).toBeNull()
  })

  it.each([
    ['one failed', [rejected, fulfilled(presale([{ productKey: 'p1', quantity: 1, price: 1 }]))], { ok: true, skipped: '1 invoice(s) failed to load and were skipped.' }],
    ['all failed', [rejected, rejected], { ok: false, message: 'Failed to load 2 invoice(s). No items to preview.' }],
    ['nothing in them', [fulfilled(presale([]))], { ok: false, message: 'No items found in the selected invoices.' }],
  ])('%s', (_case, results, outcome) => {
    expect(mergeDocuments(results)).toMatchObject(outcome)
  })

  it('a layaway loaded first gives a pre-sale header', () => {
    const merged = mergeDocuments([fulfilled(layaway([{ productKey: 'p2', quantity: 1, price: 40 }])), fulfilled(presale([]))])
    expect(merged.ok && merged.document.header.typeId).toBe(RecalledType.PreSale)
  })
})

describe('loading a document', () => {
  const context = { catalogue, currentProfile: retail, checkStock: true, separateInvoiceLines: false }

  it('under the profile it was saved with, a line takes the catalogue price and keeps its recalled price', () => {
    const result = recallDocument(presale([{ productKey: 'p1', description: 'Rice', quantity: 1, price: 100, currentStock: 5 }]), context)
    expect(result.lines[0]).toMatchObject({ id: 'p1', price: 120, sellingPrice: 120, recalledPrice: 100, recalledProfileId: 3, costPrice: 60 })
    expect(result.profile).toEqual(retail)
    expect(result.customer).toEqual({ id: 7, name: 'Ada' })
    expect(result.message).toBe('Loaded 1 item(s) from PS0011')
  })

  it('under another profile, or adjusted, a line keeps the document price', () => {
    const lines = [
      { productKey: 'p1', quantity: 1, price: 100, currentStock: 5 },
      { productKey: 'p2', quantity: 1, price: 35, priceAdjusted: true, currentStock: 5 },
    ]
    const other = recallDocument(presale(lines), { ...context, currentProfile: { id: 9, description: 'Nine' } })
    expect(other.lines.map((line) => line.price)).toEqual([100, 35])
    expect(other.profile).toEqual({ id: 3, description: 'Price profile 3' })
    expect(recallDocument(presale(lines, { profileId: 0 }), context).profile).toEqual({ id: 0, description: 'None' })
    expect(recallDocument(presale(lines), context).lines[1].price).toBe(35)
  })

  it('drops unavailable lines under the stock check and merges one product', () => {
    const lines = [
      { productKey: 'p1', quantity: 1, price: 100, currentStock: 5 },
      { productKey: 'p1', quantity: 2, price: 100, currentStock: 5 },
      { productKey: 'p2', quantity: 1, price: 40, currentStock: 0 },
    ]
    expect(recallDocument(presale(lines), context).lines.map((line) => [line.id, line.quantity])).toEqual([['p1', 3]])
    expect(recallDocument(presale(lines), { ...context, checkStock: false }).lines).toHaveLength(2)
  })

  it('editing one saved pro-forma keeps each invoice line apart under its line id', () => {
    const lines = [
      { id: 31, productKey: 'p1', quantity: 1, price: 100 },
      { id: 32, productKey: 'p1', quantity: 2, price: 100 },
    ]
    const result = recallDocument(presale(lines, { typeId: 0 }), { ...context, separateInvoiceLines: true })
    expect(result.lines.map((line) => [line.id, line.existingId])).toEqual([['p1:invoice-line:31', 31], ['p1:invoice-line:32', 32]])
  })
})

describe('documents of another kind open on their own screen', () => {
  const header = (typeId: number, wholesale = false) => ({ invoiceId: 1, invoiceNo: 'X', profileId: 0, typeId, wholesale })
  it.each([
    ['a retail pre-sale at the sales till', header(1), { mode: 'checkout', wholesaleScreen: false }, null],
    ['a wholesale pro-forma at the sales till', header(0, true), { mode: 'checkout', wholesaleScreen: false }, '/sales/sales/wholesales'],
    ['a retail pre-sale at the wholesale till', header(1), { mode: 'checkout', wholesaleScreen: true }, '/sales/sales/index'],
    ['a retail pre-sale on the pre-sale screen', header(1), { mode: 'save', wholesaleScreen: false, invoiceType: 'PreSales' }, null],
    ['a pro-forma on the pre-sale screen', header(0), { mode: 'save', wholesaleScreen: false, invoiceType: 'PreSales' }, '/sales/sales/generateinvoice'],
    ['a pre-sale on the pro-forma screen', header(1), { mode: 'save', wholesaleScreen: false, invoiceType: 'Proforma' }, '/sales/sales/presales'],
    ['a pro-forma on the pro-forma screen', header(0), { mode: 'save', wholesaleScreen: false, invoiceType: 'Proforma' }, null],
  ] as const)('%s', (_case, document, screen, path) => {
    expect(redirectFor(document, screen)?.path ?? null).toBe(path)
  })
})
