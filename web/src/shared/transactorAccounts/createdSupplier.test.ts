import { describe, expect, it } from 'vitest'
import { createdSupplier } from './createdSupplier.ts'

describe('the supplier a create made', () => {
  it.each([
    ['its record', { id: 9, fullName: 'Lagos Mills Ltd' }, { id: 9, name: 'Lagos Mills Ltd' }],
    ['a record under its own names', { supplierId: 9, name: 'Lagos Mills Ltd' }, { id: 9, name: 'Lagos Mills Ltd' }],
    ['a record without a name', { id: 9 }, { id: 9, name: 'Lagos Mills' }],
    ['the id alone', 901, { id: 901, name: 'Lagos Mills' }],
    ['the id as text', '901', { id: 901, name: 'Lagos Mills' }],
    ['no id', { fullName: 'Lagos Mills' }, null],
    ['a zero id', 0, null],
    ['nothing', null, null],
  ])('from %s', (_case, reply, expected) => {
    expect(createdSupplier(reply, ' Lagos Mills ')).toEqual(expected)
  })
})
