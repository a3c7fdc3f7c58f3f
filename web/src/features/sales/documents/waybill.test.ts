import { describe, expect, it } from 'vitest'
import { readAgents } from '../agents/salesAgents.ts'
import { deliveryInfoOf, waybillDetailsMissing, waybillFor } from './waybill.ts'

describe('a sale’s waybill', () => {
  it('starts from the customer (not the cash customer) and needs a name and an address once asked for', () => {
    expect(waybillFor({ name: 'Kemi Obi', mobileNo: '0803', email: 'k@o.ng' })).toEqual({ printWaybill: false, name: 'Kemi Obi', address: '', phone: '0803', email: 'k@o.ng' })
    expect(waybillFor({ name: 'CASH CUSTOMER' }).name).toBe('')
    const chosen = { ...waybillFor(null), printWaybill: true, name: 'Kemi' }
    expect(waybillDetailsMissing(chosen)).toBe(true)
    expect(waybillDetailsMissing({ ...chosen, address: '  ' })).toBe(true)
    expect(waybillDetailsMissing({ ...chosen, address: '2 Dock Lane' })).toBe(false)
    expect(waybillDetailsMissing({ ...chosen, printWaybill: false })).toBe(false)
  })

  it('sends no delivery details without a waybill, else each cut to its length', () => {
    expect(deliveryInfoOf(waybillFor(null))).toBeNull()
    const long = { printWaybill: true, name: 'n'.repeat(160), address: 'a'.repeat(400), phone: '0'.repeat(30), email: 'e'.repeat(160) }
    expect(deliveryInfoOf(long)).toEqual({ name: 'n'.repeat(150), address: 'a'.repeat(350), phone: '0'.repeat(25), email: 'e'.repeat(150) })
  })
})

describe('the sales agents', () => {
  it('reads each agent’s id and name, leaving out entries without an id', () => {
    expect(readAgents([{ id: 7, name: 'Tolu' }, { Id: '8', firstName: 'Emeka', lastName: 'Obi' }, { name: 'Nobody' }, 'x'])).toEqual([
      { id: 7, name: 'Tolu' },
      { id: '8', name: 'Emeka Obi' },
    ])
  })
})
