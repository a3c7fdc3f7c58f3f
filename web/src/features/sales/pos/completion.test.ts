import { describe, expect, it, vi } from 'vitest'
import { receiptFixture } from '../../../shared/printing/receipts/receiptFixture.ts'
import { committedReceipt } from './afterSale.ts'
import { completionRefusal, type CompletionFacts } from './completionChecks.ts'
import { offlineRefusal, productDataExpired } from './offlineValidation.ts'

const ready: CompletionFacts = {
  printWaybill: false,
  recipientName: '',
  recipientAddress: '',
  completed: false,
  lineCount: 2,
  requireCustomer: false,
  customerId: null,
  salesAgentEnabled: false,
  salesAgentEnforced: false,
  salesAgentChosen: false,
  documentRecalled: false,
  outstanding: 0,
  asyncSales: false,
  hasCreditPayment: false,
  allowCreditInAsyncSales: true,
}
const money = (amount: number): string => `₦${amount.toFixed(2)}`

describe('the completion checks, in their order', () => {
  // Each row breaks its own rule and every rule after it: the first one speaks.
  it.each([
    {
      rule: 'waybill details',
      facts: { printWaybill: true, recipientName: 'Ada', completed: true, lineCount: 0 },
      expected: { silent: false, message: 'Recipient name and delivery address are required for a waybill.' },
    },
    { rule: 'a completed sale is not sent again', facts: { completed: true, lineCount: 0 }, expected: { silent: true } },
    { rule: 'empty cart', facts: { lineCount: 0, requireCustomer: true }, expected: { silent: false, message: 'Cannot submit sale with empty cart' } },
    {
      rule: 'customer enforcement refuses the cash customer',
      facts: { requireCustomer: true, customerId: 0, salesAgentEnabled: true, salesAgentEnforced: true },
      expected: { silent: false, message: 'Please select a customer. Cash Customer is not allowed when customer enforcement is enabled.' },
    },
    {
      rule: 'sales agent',
      facts: { salesAgentEnabled: true, salesAgentEnforced: true, outstanding: 10 },
      expected: { silent: false, message: 'Please select a sales agent before completing the sale.' },
    },
    {
      rule: 'outstanding',
      facts: { outstanding: 250.5, asyncSales: true, hasCreditPayment: true, allowCreditInAsyncSales: false },
      expected: { silent: false, message: 'Outstanding balance: ₦250.50. Please complete payment.' },
    },
    {
      rule: 'credit in async mode',
      facts: { asyncSales: true, hasCreditPayment: true, allowCreditInAsyncSales: false },
      expected: { silent: false, message: 'Credit payment is not allowed while async sales mode is enabled for this outlet.' },
    },
  ])('$rule', ({ facts, expected }) => {
    expect(completionRefusal({ ...ready, ...facts }, money)).toEqual(expected)
  })

  it.each([
    { case: 'all met', facts: {} },
    { case: 'a recalled document needs no agent', facts: { salesAgentEnabled: true, salesAgentEnforced: true, documentRecalled: true } },
    { case: 'a chosen customer under enforcement', facts: { requireCustomer: true, customerId: 7 } },
    { case: 'credit in async mode where the outlet allows it', facts: { asyncSales: true, hasCreditPayment: true } },
    { case: 'waybill with its details', facts: { printWaybill: true, recipientName: 'Ada', recipientAddress: '1 Road' } },
  ])('passes: $case', ({ facts }) => {
    expect(completionRefusal({ ...ready, ...facts }, money)).toBeNull()
  })
})

describe('offline validation', () => {
  // The clock before and after the one revalidation.
  const facts = (expired: boolean, clock: [boolean, boolean], revalidate: () => Promise<void> = () => Promise.resolve()) => {
    let revalidated = false
    return {
      productDataExpired: () => Promise.resolve(expired),
      clockValid: () => clock[revalidated ? 1 : 0],
      revalidate: async () => {
        await revalidate()
        revalidated = true
      },
    }
  }

  it.each([
    { case: 'fresh data and a valid clock', expired: false, clock: [true, true] as [boolean, boolean], expected: null, revalidated: false },
    { case: 'a revalidation that gives a valid clock', expired: true, clock: [false, true] as [boolean, boolean], expected: null, revalidated: true },
    {
      case: 'expired product data',
      expired: true,
      clock: [false, false] as [boolean, boolean],
      expected: 'Offline sales unavailable - product data has expired. Connect to the internet to refresh product data.',
      revalidated: true,
    },
    { case: 'an invalid clock', expired: false, clock: [false, false] as [boolean, boolean], expected: 'Offline sales unavailable. Connect to the internet to revalidate sales.', revalidated: true },
  ])('$case', async ({ expired, clock, expected, revalidated }) => {
    const revalidate = vi.fn(() => Promise.resolve())
    expect(await offlineRefusal('Offline', facts(expired, clock, revalidate))).toBe(expected)
    expect(revalidate).toHaveBeenCalledTimes(revalidated ? 1 : 0)
  })

  it('names the async label, and a failed revalidation refuses', async () => {
    const failing = vi.fn(() => Promise.reject(new Error('offline')))
    expect(await offlineRefusal('Async', facts(true, [false, false], failing))).toBe(
      'Async sales unavailable - product data has expired. Connect to the internet to refresh product data.',
    )
  })

  it.each([
    { downloadedAt: null, window: 60, expired: true },
    { downloadedAt: 0, window: 60, expired: false },
    { downloadedAt: -60 * 60_000, window: 60, expired: true },
    { downloadedAt: -59 * 60_000, window: 0, expired: false },
    { downloadedAt: -61 * 60_000, window: 0, expired: true },
  ])('product data downloaded at $downloadedAt with a window of $window minutes: expired $expired', ({ downloadedAt, window, expired }) => {
    expect(productDataExpired(downloadedAt, window, 0)).toBe(expired)
  })
})

describe('the committed receipt of an online sale', () => {
  it('names the till’s cashier and keeps the cash tendered where the service’s print data leaves them out', async () => {
    const draft = receiptFixture({ payments: [{ type: 'cash', amount: 3250, cash: 5000 }, { type: 'card', amount: 100 }] })
    const served = receiptFixture({ cashierInfo: { name: undefined }, payments: [{ type: 'cash', amount: 3250 }, { type: 'card', amount: 100 }] })
    const { receipt, loaded } = await committedReceipt(draft, {}, () => Promise.resolve(served))
    expect(loaded).toBe(true)
    expect(receipt.cashierInfo?.name).toBe('Ada')
    expect(receipt.payments).toEqual([{ type: 'cash', amount: 3250, cash: 5000 }, { type: 'card', amount: 100, cash: undefined }])
    const named = await committedReceipt(draft, {}, () => Promise.resolve(receiptFixture({ cashierInfo: { name: 'Bisi' } })))
    expect(named.receipt.cashierInfo?.name).toBe('Bisi')
  })
})
