import { describe, expect, it } from 'vitest'
import { SupplyService } from '../supplyService.ts'
import { csvBaseName, expiryText, itemsCsv, transfersCsv } from './supplyCsv.ts'
import { purchaseSheet, purchaseSlip, transfersSheet } from './supplySheets.ts'

type Detail = Awaited<ReturnType<typeof SupplyService.getSupply>>

const detail: Detail = {
  supply: { id: 71, receiptNo: 'PU-0071', amount: 5600, cash: 0, paymentAmount: null, paymentPaid: null, supplierId: 1, supplier: 'Acme Ltd', staff: 'Ada', enteredBy: 'Ada', pointOfSale: 'Till 1', storeId: 1, store: 'Main Store', remarks: '', date: '2026-12-10T09:00:00', enteredOn: null, dueDate: null, paymentStatus: 4, isSOR: false, sorThresholdPercent: null, percentSold: null, readyForPayment: false, isEdited: false, transferCount: 1 },
  items: [
    { stockId: 1, productId: 101, storeId: 1, store: 'Main Store', code: '00123', description: 'Milk "1L"', unit: 'pc', quantity: 6, allowFractions: null, lastCostPrice: 850, costPrice: 900, sellingPrice: 1200, percentDiscount: 0, gross: 5400, discount: 0, net: 5400, expiryDate: '2027-03-05T00:00:00' },
  ],
  transfers: [
    { moveId: 5, movementNo: '0042', fromStore: 'Main Store', toStore: 'Front Shop', enteredOn: null, statusId: 0, totalQuantity: 2, totalValue: 1800, items: [{ productId: 101, code: '00123', description: 'Milk "1L"', unit: 'pc', stockOut: 2, costPrice: 900, net: 1800 }] },
  ],
}

describe('the purchase spreadsheets', () => {
  it('writes the items with costs, text codes and a totals row', () => {
    expect(itemsCsv(detail, '10/12/2026', true, 'Main Store')).toBe(
      [
        '"Main Store"',
        '"STOCK POSTING - #PU-0071"',
        '"Products supply from Acme Ltd on 10/12/2026 by Ada"',
        '',
        '"Code","Product","Old Cost","Qty","Cost","Gross","Disc.","Net","Price","Expiry Date"',
        '"=""00123""","Milk ""1L""","=""850.00""","=""6""","=""900.00""","=""5400.00""","=""0.00""","=""5400.00""","=""1200.0000""","05 Mar 2027"',
        '"","Total","","","","=""5400.00""","=""0.00""","=""5400.00""","",""',
        '',
      ].join('\n'),
    )
  })

  it('leaves costs and totals out without cost visibility', () => {
    const lines = itemsCsv(detail, '10/12/2026', false, 'Main Store').split('\n')
    expect(lines[4]).toBe('"Code","Product","Qty","Price","Expiry Date"')
    expect(lines[5]).toBe('"=""00123""","Milk ""1L""","=""6""","=""1200.0000""","05 Mar 2027"')
    expect(lines).toHaveLength(7)
  })

  it('writes one transfer row per item, net as quantity times cost', () => {
    expect(transfersCsv(detail, true)).toBe(
      '"Movement","From","To","Status","Product","Unit","Qty Out","Sell Price","Net"\n"=""0042""","Main Store","Front Shop","In Transit","Milk ""1L""","pc","=""2""","=""1200.0000""","=""1800.00"""\n',
    )
  })

  it.each([
    ['PU-0071', 'PU-0071'],
    ['', 'Purchase #71'],
  ])('names the files after %j', (receiptNo, name) => {
    expect(csvBaseName({ ...detail, supply: { ...detail.supply, receiptNo } })).toBe(name)
  })

  it.each([
    [null, ''],
    ['2027-12-31T00:00:00', '31 Dec 2027'],
  ])('reads the expiry %j as %j', (value, text) => {
    expect(expiryText(value)).toBe(text)
  })
})

describe('the purchase sheets', () => {
  it('heads the full sheet and the slip with the posting and its supplier, the slip ending with the credit line', () => {
    for (const sheet of [purchaseSheet(detail, 'Acme Foods', '10-Dec-2026', true), purchaseSlip(detail, 'Acme Foods', '10-Dec-2026', true)]) {
      expect(sheet).toMatchObject({ company: 'Acme Foods', heading: 'STOCK POSTING - #PU-0071', lines: ['Products supply from Acme Ltd on 10-Dec-2026 by Ada'] })
    }
    expect(purchaseSheet(detail, 'Acme Foods', '10-Dec-2026', true).tables[0]?.totals).toEqual(['', 'Total', '6', '', '5,400.00', '0.00', '5,400.00', '', ''])
    expect(purchaseSlip(detail, 'Acme Foods', '10-Dec-2026', false).tables[0]).toMatchObject({ rows: [['Milk "1L"', '6']], totals: ['Total', '6'] })
    expect(purchaseSlip(detail, 'Acme Foods', '10-Dec-2026', true).closing?.[0]).toMatch(/^Powered by Quillmar - /)
  })

  it('puts every transfer on one sheet, costs only with cost visibility', () => {
    const sheet = transfersSheet(detail, 'Acme Foods', false)
    expect(sheet.heading).toBe('TRANSFERS - PU-0071')
    expect(sheet.tables).toHaveLength(1)
    expect(sheet.tables[0]).toMatchObject({ caption: '0042: Main Store to Front Shop (In Transit)', rows: [['00123', 'Milk "1L"', 'pc', '2']], totals: ['', 'Total', '', '2'] })
    expect(transfersSheet(detail, 'Acme Foods', true).tables[0]?.totals).toEqual(['', 'Total', '', '2', '1,800.00'])
  })
})
