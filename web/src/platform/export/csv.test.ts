import { describe, expect, it } from 'vitest'
import { codeCell, csvText, datedCsvName } from './csv.ts'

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

describe('csvText and formulas', () => {
  it.each([
    ['=SUM(A1:A9)', `"'=SUM(A1:A9)"`],
    ['+2348012345678', `"'+2348012345678"`],
    ['-10 bags', `"'-10 bags"`],
    ['-6.67', '"-6.67"'],
    ['-1+2', `"'-1+2"`],
    ['@cmd', `"'@cmd"`],
    ['\tTabbed', `"'\tTabbed"`],
    ['\rReturn', `"'\rReturn"`],
    ['Rice = 5', '"Rice = 5"'],
    ['', '""'],
  ])('writes the text %j as %s', (text, expected) => {
    expect(csvText([[text]])).toBe(expected)
  })

  it('leaves numbers as they are, negatives included', () => {
    expect(csvText([[-12.5, 0, 3]], { quoting: 'needed' })).toBe('-12.5,0,3')
  })

  it('guards the text before quoting it when only needed cells are quoted', () => {
    expect(csvText([['=1+1', '=A1,B1']], { quoting: 'needed' })).toBe(`'=1+1,"'=A1,B1"`)
  })

  it('keeps a deliberate code formula, its quotes doubled inside it and again in the quoted cell', () => {
    expect(csvText([[codeCell('00123'), codeCell('A"1')]])).toBe('"=""00123""","=""A""""1"""')
    expect(csvText([[codeCell('00123')]], { quoting: 'needed' })).toBe('"=""00123"""')
  })
})
