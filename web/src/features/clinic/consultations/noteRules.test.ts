import { describe, expect, it } from 'vitest'
import { noteCategoryName, noteLinesOf } from './noteRules.ts'

describe('the lines of a clinical note', () => {
  it.each([
    { case: '100 lines', text: Array.from({ length: 100 }, () => 'a').join('\n'), lines: 100 },
    { case: '101 lines', text: Array.from({ length: 101 }, () => 'a').join('\n'), lines: null },
    { case: 'a line of 2,000 characters', text: 'x'.repeat(2000), lines: 1 },
    { case: 'a line of 2,001 characters', text: `first\n${'x'.repeat(2001)}`, lines: null },
    { case: 'nothing but blanks', text: '  \n ', lines: null },
  ])('$case gives $lines', ({ text, lines }) => {
    expect(noteLinesOf(text)?.length ?? null).toBe(lines)
  })

  it('names the categories, and any other as legacy', () => {
    expect([noteCategoryName(2), noteCategoryName(8), noteCategoryName(5)]).toEqual(['Clinical findings', 'Documents (text references only)', 'Legacy category'])
  })
})
