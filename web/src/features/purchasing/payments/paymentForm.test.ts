import { describe, expect, it } from 'vitest'
import { appliedText, paymentFields, paymentFormFor, paymentFormOf, paymentRefusal, recordedText } from './paymentForm.ts'

const result = (appliedToThisInvoice: number, unappliedAmount: number) => ({ journalId: 1, paymentId: 9, paymentStatus: 3, amountPaid: 600, remainingBalance: 0, appliedToThisInvoice, unappliedAmount })

describe('a supply payment form', () => {
  it('starts from the balance with two decimals', () => {
    expect(paymentFormFor(1234.5).amount).toBe('1234.50')
  })

  it.each([
    [{ amount: '' }, 'Enter an amount greater than 0.'],
    [{ amount: '0' }, 'Enter an amount greater than 0.'],
    [{ amount: '-5' }, 'Enter an amount greater than 0.'],
    [{ amount: '50', paymentMode: 4 }, 'Select a bank account.'],
    [{ amount: '50', paymentMode: 4, bankAccountId: '2' }, null],
    [{ amount: '50' }, null],
  ])('checks %j', (fields, refusal) => {
    expect(paymentRefusal({ ...paymentFormFor(0), ...fields })).toBe(refusal)
  })

  it('sends a bank account only with a bank transfer', () => {
    expect(paymentFields({ amount: '50', paymentMode: 0, bankAccountId: '2', remark: ' cash ' })).toEqual({ amount: 50, paymentMode: 0, bankAccountId: null, remark: 'cash' })
    expect(paymentFields({ amount: '50', paymentMode: 4, bankAccountId: '2', remark: '' })).toEqual({ amount: 50, paymentMode: 4, bankAccountId: 2, remark: '' })
    // A sent payment shown again: its form gives the same body.
    for (const form of [{ amount: '1000.00', paymentMode: 4, bankAccountId: '2', remark: 'June' }, { amount: '50.50', paymentMode: 0, bankAccountId: '', remark: '' }]) {
      expect(paymentFormOf(paymentFields(form))).toEqual(form)
    }
  })

  it.each([
    [result(500, 100), "Payment recorded. ₦500.00 applied to this purchase; ₦100.00 left as credit on the supplier's account."],
    [result(600, 0), 'Payment recorded.'],
  ])('tells a recorded payment', (reply, text) => {
    expect(recordedText(reply)).toBe(text)
  })

  it.each([
    [300, 200, '₦300.00 applied to this purchase; ₦200.00 is still available on that payment.'],
    [300, 0, '₦300.00 applied to this purchase.'],
  ])('tells an applied payment of %d leaving %d', (applied, left, text) => {
    expect(appliedText(applied, left)).toBe(text)
  })
})
