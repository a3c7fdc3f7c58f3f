import { describe, expect, it } from 'vitest'
import { mostApplicable, paymentPlan, startChoice, type PaymentChoice } from './paymentPlan.ts'

const thousand = [{ quantity: 4, unitCost: 250 }]
const choice = (change: Partial<PaymentChoice>): PaymentChoice => ({ ...startChoice(), ...change })

describe('the invoice discount', () => {
  it('takes the invoice percent of the gross when no line has its own discount', () => {
    expect(paymentPlan(thousand, choice({ invoicePercent: '10' }))).toMatchObject({ gross: 1000, discount: 100, net: 900, lineDiscounts: false, percentDiscount: 10 })
  })

  it('ignores the invoice percent while any line has its own, and sends none', () => {
    const lines = [{ quantity: 4, unitCost: 250, percentDiscount: 5 }, { quantity: 1, unitCost: 1000 }]
    expect(paymentPlan(lines, choice({ invoicePercent: '10' }))).toMatchObject({ gross: 2000, discount: 50, net: 1950, lineDiscounts: true, percentDiscount: 0 })
  })
})

describe('the three payment structures on a net of 1,000', () => {
  it.each([
    ['paid in full', choice({ structure: 'enter', amountPaid: '1000' }), { paymentStructure: 1, amountPaid: 1000, remaining: 0, termsRequired: false }],
    ['paid in part', choice({ structure: 'enter', amountPaid: '400' }), { paymentStructure: 0, amountPaid: 400, remaining: 600, termsRequired: true }],
    ['nothing paid', choice({ structure: 'enter', amountPaid: '0' }), { paymentStructure: 2, amountPaid: 0, termsRequired: true }],
    ['pay later', choice({ structure: 'later' }), { paymentStructure: 2, amountPaid: 0, paymentMode: 0, termsRequired: true }],
    [
      'existing payments are allocated after the post',
      choice({ structure: 'existing', chosen: [{ paymentId: 1, available: 300, amount: '300' }], paymentMode: 4 }),
      { paymentStructure: 2, amountPaid: 0, applied: 300, remaining: 700, paymentMode: 0, termsRequired: true },
    ],
  ])('%s', (_case, chosen, expected) => {
    expect(paymentPlan(thousand, chosen)).toMatchObject(expected)
  })

  it('is not payable until the terms of a balance are complete', () => {
    const partial = choice({ structure: 'enter', amountPaid: '400' })
    expect(paymentPlan(thousand, partial).payable).toBe(false)
    expect(paymentPlan(thousand, { ...partial, terms: { kind: 'fixed', dueDate: '2027-01-16', sorPercent: '' } }).payable).toBe(true)
    expect(paymentPlan(thousand, { ...partial, terms: { kind: 'sor', dueDate: '', sorPercent: '0' } }).payable).toBe(false)
    expect(paymentPlan(thousand, { ...partial, terms: { kind: 'sor', dueDate: '', sorPercent: '40' } }).payable).toBe(true)
  })

  it('needs a bank account for a bank transfer, and refuses more than the total', () => {
    const bank = choice({ structure: 'enter', amountPaid: '1000', paymentMode: 4 })
    expect(paymentPlan(thousand, bank)).toMatchObject({ payable: false, bankAccountId: null })
    expect(paymentPlan(thousand, { ...bank, bankAccountId: '3' })).toMatchObject({ payable: true, bankAccountId: 3 })
    expect(paymentPlan(thousand, choice({ structure: 'enter', amountPaid: '1000.01' })).amountProblem).toBe('Cannot exceed the purchase total of ₦1,000.00')
  })

  it('holds each existing payment to what it has available', () => {
    const chosen = [{ paymentId: 1, available: 300, amount: '300' }, { paymentId: 2, available: 900, amount: '' }]
    expect(mostApplicable(1000, chosen, 2)).toBe('700.00')
    expect(mostApplicable(200, chosen, 2)).toBe('0.00')
    const over = paymentPlan(thousand, choice({ structure: 'existing', chosen: [{ paymentId: 1, available: 300, amount: '350' }] }))
    expect(over.chosenProblems).toEqual({ 1: 'Cannot exceed the ₦300.00 available on this payment.' })
    expect(paymentPlan(thousand, choice({ structure: 'existing', chosen: [...chosen] })).payable).toBe(false)
  })
})
