import { describe, expect, it } from 'vitest'
import { bulkDeleteQuestion, chosenFlags, mergedText, selectedText, settingsUpdatedText } from './bulkTexts.ts'
import { readAs } from '../../test/isolation.ts'

describe('bulk texts', () => {
  it('sends only the flags not left on No Change', () => {
    expect(chosenFlags({ taxable: 'on', watched: 'unchanged', online: 'off' })).toEqual({ taxable: true, online: false })
  })

  it.each([
    [2, 5, { taxable: true }, 'Settings updated on 2 products (taxable ON).'],
    [1, 5, { taxable: true, online: false }, 'Settings updated on 1 product (taxable ON, online OFF).'],
    [null, 3, { produce: false }, 'Settings updated on 3 products (produce OFF).'],
  ])('reports %s affected of %s sent', (affected, sent, flags, text) => {
    expect(settingsUpdatedText(affected, sent, flags)).toBe(text)
  })

  it.each([
    [[{ description: 'Milk' }], 1, '"Milk" merged into "Milk 1L" — 1 unit transferred.'],
    [[{ description: 'A' }, { description: 'B' }], 12, '2 products merged into "Milk 1L" — 12 units transferred.'],
  ])('reports a merge', (sources, units, text) => {
    expect(mergedText(sources, { description: 'Milk 1L' }, units)).toMatch(readAs(text))
  })

  it('asks before deleting and counts the selection', () => {
    expect(bulkDeleteQuestion(1)).toBe('Are you sure you want to delete 1 product? This will deactivate them — they can be restored later from the Inactive tab.')
    expect(selectedText(3)).toBe('3 products selected')
  })
})
