import { describe, expect, it } from 'vitest'
import { csvText } from './csv.ts'

describe('csvText', () => {
  it('quotes every CSV cell and doubles inner quotes', () => {
    expect(csvText([['Code', 'Name'], ['A1', 'Rice "50kg", bag'], [3, null]])).toBe('"Code","Name"\n"A1","Rice ""50kg"", bag"\n"3",""')
    expect(csvText([['a']], { byteOrderMark: true })).toBe('\uFEFF"a"')
  })
})
