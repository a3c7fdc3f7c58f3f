import { describe, expect, it } from 'vitest'
import { payComponentDrafts, payComponentsOf, type PayComponentDraft } from './payComponents.ts'

const draft = (part: Partial<PayComponentDraft>): PayComponentDraft => ({ premiumId: 3, chosen: true, side: 'credit', amount: '20000', ...part })

describe('pay components', () => {
  it('opens what the member holds on its own side, and the rest of the catalogue unchosen', () => {
    expect(payComponentDrafts([3, 4], [{ premiumId: 3, credit: 20000, debit: 0 }, { PremiumId: 5, Credit: 0, Debit: 1500 }])).toEqual([
      { premiumId: 3, chosen: true, side: 'credit', amount: '20000' },
      { premiumId: 4, chosen: false, side: 'credit', amount: '' },
      { premiumId: 5, chosen: true, side: 'debit', amount: '1500' },
    ])
  })

  it('switched from Earning to Deduction keeps the amount on the deduction side and sends 0 as the credit', () => {
    expect(payComponentsOf([draft({ side: 'debit' })])).toEqual([{ premiumId: 3, credit: 0, debit: 20000 }])
  })

  it('sends only the chosen ones', () => {
    expect(payComponentsOf([draft({}), draft({ premiumId: 4, chosen: false, amount: '' })])).toEqual([{ premiumId: 3, credit: 20000, debit: 0 }])
  })

  it.each(['', '0', '0.009', 'abc'])('refuses a chosen component with amount "%s"', (amount) => {
    expect(payComponentsOf([draft({ amount })])).toBeNull()
  })

  it('takes 0.01', () => {
    expect(payComponentsOf([draft({ amount: '0.01' })])).toEqual([{ premiumId: 3, credit: 0.01, debit: 0 }])
  })
})
