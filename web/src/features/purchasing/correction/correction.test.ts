import { describe, expect, it } from 'vitest'
import type { SupplyDetail } from '../supplyService.ts'
import { correctionBody, type TermsForm } from './correctionBody.ts'
import { correctionCopyOf, correctionRefusal, type CorrectionCopy } from './correctionCopy.ts'
import { pendingChanges } from './pendingChanges.ts'
import { asRead } from '../../../test/isolation.ts'

const supply: SupplyDetail['supply'] = { id: 71, receiptNo: 'PU-0071', amount: 5600, cash: 0, paymentAmount: null, paymentPaid: null, supplierId: 1, supplier: 'Acme Ltd', staff: 'Ada', enteredBy: 'Ada', pointOfSale: 'Till 1', storeId: 1, store: 'Main Store', remarks: '', date: '2026-12-10T09:00:00', enteredOn: null, dueDate: null, paymentStatus: 4, isSOR: false, sorThresholdPercent: null, percentSold: null, readyForPayment: false, isEdited: false, transferCount: 1 }
const item = (stockId: number, productId: number, description: string, quantity: number): SupplyDetail['items'][number] => ({ stockId, productId, storeId: 1, store: 'Main Store', code: '', description, unit: 'pc', quantity, allowFractions: false, lastCostPrice: null, costPrice: 900, sellingPrice: 1200, percentDiscount: 0, gross: 0, discount: 0, net: 0, expiryDate: null })
const transfer = (productId: number): SupplyDetail['transfers'][number] => ({ moveId: 5, movementNo: 'TR-0042', fromStore: 'Main Store', toStore: 'Front Shop', enteredOn: null, statusId: 0, totalQuantity: 2, totalValue: 0, items: [{ stockId: 7201, productId, code: '', description: '', unit: 'pc', stockOut: 2, costPrice: 900, net: 0 }] })

// One line posted with three decimals, one with a transfer.
const detail: SupplyDetail = { supply, items: [item(7101, 101, 'Milk 1L', 6), item(7102, 102, 'Bread loaf', 2.125)], transfers: [transfer(101)] }
const posted = correctionCopyOf(detail)
const edit = (change: (copy: CorrectionCopy) => CorrectionCopy) => change(structuredClone(posted))
const withItem = (index: number, fields: Partial<CorrectionCopy['items'][number]>) =>
  edit((copy) => ({ ...copy, items: copy.items.map((line, at) => (at === index ? { ...line, ...fields } : line)) }))

describe('a correction of a posted purchase', () => {
  it('lists each changed field with its old and new value, and reverts one', () => {
    const edited = edit((copy) => ({ ...copy, supplierId: 2, supplier: 'Bisi Foods', reference: 'INV-9', items: copy.items.map((line, at) => (at === 0 ? { ...line, percentDiscount: '5', transfers: [{ ...line.transfers[0], quantity: '1' }] } : line)) }))
    const changes = pendingChanges(posted, edited)
    expect(changes.map(({ label, from, to }) => [asRead(label), from, to])).toEqual([
      ['Supplier', 'Acme Ltd', 'Bisi Foods'],
      ['Invoice/reference', 'Not set', 'INV-9'],
      ['Milk 1L / Discount', '0%', '5%'],
      ['Milk 1L / TR-0042 quantity', '2', '1'],
    ])
    expect(pendingChanges(posted, changes[2].revert(edited)).map((change) => asRead(change.label))).toEqual(['Supplier', 'Invoice/reference', 'Milk 1L / TR-0042 quantity'])
  })

  it('sends unchanged quantities as posted, even beyond two decimals, and the posted date', () => {
    const outcome = correctionBody(supply, posted, withItem(0, { quantity: '5' }), null)
    expect(outcome).toEqual({
      body: {
        supplierId: 1,
        supplyDate: '2026-12-10T09:00:00',
        externalInvoiceNo: null,
        items: [
          { stockId: 7101, productId: 101, quantity: 5, unitCost: 900, percentDiscount: 0, transfers: [{ stockId: 7201, quantity: 2 }] },
          { stockId: 7102, productId: 102, quantity: 2.125, unitCost: 900, percentDiscount: 0, transfers: [] },
        ],
      },
    })
  })

  const fixed: TermsForm = { mode: 'fixed', dueDate: '', soldPercent: '' }
  it.each([
    ['a changed quantity with three decimals', withItem(1, { quantity: '2.126' }), null, 'Bread loaf: Use no more than 2 decimal places for quantity.'],
    ['a fraction of a whole product', withItem(1, { quantity: '2.5' }), null, 'Bread loaf: This product requires a whole quantity.'],
    ['a zero quantity', withItem(0, { quantity: '0' }), null, 'Milk 1L: Enter a quantity greater than 0.'],
    ['terms without a due date', withItem(0, { quantity: '5' }), fixed, 'Select a payment due date.'],
    ['a sold percentage above 100', withItem(0, { quantity: '5' }), { ...fixed, mode: 'sor', soldPercent: '101' }, 'Enter a sold percentage from 1 to 100.'],
  ] as const)('refuses %s', (_case, edited, terms, problem) => {
    expect(correctionBody(supply, posted, edited, terms)).toEqual({ problem })
  })

  it('carries the terms only while the schedule section is shown', () => {
    const outcome = correctionBody(supply, posted, withItem(0, { quantity: '5' }), { ...fixed, dueDate: '2027-01-31' })
    expect(outcome).toMatchObject({ body: { dueDate: '2027-01-31', isSOR: false, sorThresholdPercent: null } })
    expect(correctionBody(supply, posted, withItem(0, { quantity: '5' }), { ...fixed, mode: 'sor', soldPercent: '80' })).toMatchObject({ body: { dueDate: null, isSOR: true, sorThresholdPercent: 80 } })
  })

  it('cannot save a purchase whose transferred product is on two lines', () => {
    const twice = correctionCopyOf({ ...detail, items: [item(7101, 101, 'Milk 1L', 6), item(7103, 101, 'Milk 1L', 1)] })
    expect(twice.items.map((line) => line.transferLinked)).toEqual([true, true])
    expect(correctionBody(supply, twice, twice, null)).toEqual({
      problem: 'This purchase has duplicate transferred products. Correct the purchase without changing those transfer-linked products for now.',
    })
  })

  it.each([
    [4, null, 0, null],
    [3, 500, 0, 'This purchase already has a payment applied and can no longer be corrected.'],
    [null, 500, 500, null],
  ])('with status %j and %j paid, is refused: %j', (paymentStatus, paymentPaid, cash, refusal) => {
    expect(correctionRefusal({ ...detail, supply: { ...supply, paymentStatus, paymentPaid, cash } })).toBe(refusal)
  })
})
