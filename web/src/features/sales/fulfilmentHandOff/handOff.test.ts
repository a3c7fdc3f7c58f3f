import { QueryClient } from '@tanstack/react-query'
import { describe, expect, it, vi } from 'vitest'
import { cartStoreFor, forgetCartStores } from '../cart/index.ts'
import { SalesServiceError } from '../../../shared/serviceCalls/remoteCall.ts'
import { handToCart, sellingScreenFor } from './handToCart.ts'
import { reloadInvoice, type HandOffAction } from './invoiceReload.ts'

const invoice = { invoiceId: '503', invoiceNo: 'PF-00503', storeId: '1', statusId: 2 }
const saved = (fields: Record<string, unknown> = {}) => ({
  id: 503,
  invoiceNo: 'PF-00503',
  typeId: 0,
  customer: { id: 7, name: 'Harbour Café' },
  items: [{ productKey: 'p1', description: 'Tea 100 bags', quantity: 5, price: 900, currentStock: 20 }],
  ...fields,
})

describe('reloading an invoice before it leaves fulfilment', () => {
  it.each([
    { action: 'edit', given: {}, reply: saved(), answer: { reply: saved() }, store: '1' },
    { action: 'reprint', given: {}, reply: saved({ id: undefined, invoiceId: '503' }), answer: { reply: saved({ id: undefined, invoiceId: '503' }) }, store: '1' },
    { action: 'edit', given: { storeId: null }, reply: saved(), answer: { refused: 'The invoice store is missing. Refresh the invoice before editing.' }, store: null },
    { action: 'reprint', given: {}, reply: saved({ id: 611 }), answer: { refused: 'This reference matched another invoice. Reopen the selected invoice before continuing.' }, store: '1' },
    { action: 'edit', given: {}, reply: saved({ id: undefined }), answer: { refused: 'This reference matched another invoice. Reopen the selected invoice before continuing.' }, store: '1' },
    { action: 'recall', given: {}, reply: saved(), answer: { reply: saved() }, store: 4 },
    {
      action: 'recall',
      given: {},
      reply: saved({ id: 611 }),
      answer: { refused: 'This invoice number matched a different invoice. Recall was stopped to protect the selected invoice. Contact support before continuing.' },
      store: 4,
    },
  ] as const)('$action of an invoice answered as $reply.id / $reply.invoiceId: $answer', async ({ action, given, reply, answer, store }) => {
    const fetchInvoiceByCode = vi.fn(() => Promise.resolve(reply))
    expect(await reloadInvoice(action, { ...invoice, ...given }, { fetchInvoiceByCode, currentStore: () => ({ id: 4 }) })).toEqual(answer)
    expect(fetchInvoiceByCode.mock.calls).toEqual(store === null ? [] : [['PF-00503', store]])
  })

  it('a recall needs a selling store chosen in POS', async () => {
    const fetchInvoiceByCode = vi.fn(() => Promise.resolve(saved()))
    expect(await reloadInvoice('recall', invoice, { fetchInvoiceByCode, currentStore: () => null })).toEqual({ refused: 'Select a sales store in POS before recalling an invoice.' })
    expect(fetchInvoiceByCode).not.toHaveBeenCalled()
  })

  it.each(['edit', 'recall'] as HandOffAction[])('a failed %s reload gives the service failure in plain words', async (action) => {
    const gone = new SalesServiceError('The invoice number entered does not exist or has already been completed.', 404)
    expect(await reloadInvoice(action, invoice, { fetchInvoiceByCode: () => Promise.reject(gone), currentStore: () => ({ id: 4 }) })).toEqual({
      refused: 'The invoice number entered does not exist or has already been completed.',
    })
  })
})

describe('handing an invoice to a selling screen', () => {
  it('fills that screen’s cart before it opens and gives its address', () => {
    forgetCartStores()
    expect(handToCart(new QueryClient(), 'proforma', saved())).toBe('/sales/sales/generateinvoice')
    const state = cartStoreFor('proforma_cart_items').getState()
    expect(state.lines).toEqual([expect.objectContaining({ description: 'Tea 100 bags', quantity: 5 })])
    expect(state.recalled).toMatchObject({ invoiceId: 503, invoiceNo: 'PF-00503' })
    expect(state.customer).toEqual({ id: 7, name: 'Harbour Café' })
  })

  it('sells a wholesale invoice on the wholesale screen, any other on the retail one', () => {
    expect(sellingScreenFor(saved({ wholesale: true }))).toBe('wholesale')
    expect(sellingScreenFor(saved())).toBe('sales')
  })
})
