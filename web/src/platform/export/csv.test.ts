import { describe, expect, it } from 'vitest'
import { csvText, datedCsvName } from './csv.ts'

describe('csvText', () => {
  it('quotes every CSV cell and doubles inner quotes', () => {
    expect(csvText([['Code', 'Name'], ['A1', 'Rice "50kg", bag'], [3, null]])).toBe('"Code","Name"\n"A1","Rice ""50kg"", bag"\n"3",""')
    expect(csvText([['a']], { byteOrderMark: true })).toBe('\uFEFF"a"')
  })

  it.each([
    ['needed', ['Rice, bag', 'plain', 'say "hi"', 'two\nlines'], '"Rice, bag",plain,"say ""hi""","two\nlines"'],
    ['chosen columns', ['A1', 'Bread', 5], 'A1,"Bread",5'],
    ['chosen columns, a comma elsewhere', ['A,1', 'Bread', 5], '"A,1","Bread",5'],
  ] as const)('quotes %s', (_, row, expected) => {
    const quoting = _ === 'needed' ? 'needed' : (column: number) => column === 1
    expect(csvText([row], { quoting })).toBe(expected)
  })

  it('joins rows with carriage return and line feed when asked, after the mark', () => {
    expect(csvText([['a'], ['b']], { lineBreak: '\r\n', byteOrderMark: true })).toBe('\uFEFF"a"\r\n"b"')
  })

  it('names an export after its list and the date', () => {
    expect(datedCsvName('staff-export', new Date(2026, 2, 9))).toBe('staff-export-2026-03-09.csv')
  })
})
