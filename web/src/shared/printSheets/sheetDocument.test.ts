import { afterEach, describe, expect, it, vi } from 'vitest'
import { PrintDispatcher } from '../printing/printDispatcher.ts'
import { printSheet } from './printSheet.ts'
import { sheetCompany, sheetHtml, type Sheet } from './sheetDocument.ts'

const hostile = '<script>alert(1)</script> & "Sons"'

const sheet: Sheet = {
  company: hostile,
  heading: `STOCK POSTING - #${hostile}`,
  lines: [`Products supply from ${hostile}`],
  tables: [{ caption: hostile, columns: [{ title: hostile }, { title: 'Qty', figure: true }], rows: [[hostile, 3]], totals: ['Total', 3] }],
  closing: [hostile],
}

describe('the printed sheet', () => {
  it.each(['a4', 'slip'] as const)('escapes every value taken from data on the %s layout', (layout) => {
    const html = sheetHtml(sheet, layout)
    expect(html).not.toContain('<script>')
    expect(html).not.toContain('& "Sons"')
    // Title, company, heading, line, caption, header, cell and closing: each escaped.
    expect(html.split('&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Sons&quot;').length - 1).toBe(8)
    expect(html).toContain('<td style="text-align:right">3</td>')
    expect(html).toContain('<tfoot><tr><td>Total</td>')
  })

  it.each([
    ['the company name first', ' Acme Foods ', 'Main Store', 'Acme Foods'],
    ['the store without a company name', '', 'Main Store', 'Main Store'],
    ['the stand-in without either', null, '  ', 'COMPANY NAME'],
  ])('heads the sheet with %s', (_case, company, store, expected) => {
    expect(sheetCompany(company, store)).toBe(expected)
  })
})

describe('printing a sheet', () => {
  afterEach(() => {
    vi.restoreAllMocks()
    vi.useRealTimers()
  })

  it.each([
    ['a4', 'office', false],
    ['slip', 'receipt', true],
  ] as const)('sends the %s sheet once, to the %s printer, 100 ms after it is chosen', async (layout, purpose, measured) => {
    vi.useFakeTimers()
    const print = vi.spyOn(PrintDispatcher, 'printHtml').mockResolvedValue({ status: 'printed', provider: 'browser-dialog', operationId: 'x', attempts: 1 })
    const done = printSheet(sheet, layout)
    await vi.advanceTimersByTimeAsync(99)
    expect(print).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(1)
    await expect(done).resolves.toBeNull()
    expect(print).toHaveBeenCalledTimes(1)
    expect(print.mock.calls[0]?.[0]).toMatchObject({ purpose, measureVariableHeight: measured })
  })

  it('says a refused print did not complete', async () => {
    vi.spyOn(PrintDispatcher, 'printHtml').mockResolvedValue({ status: 'unsupported', provider: 'browser-dialog', operationId: 'x', attempts: 1 })
    await expect(printSheet(sheet, 'a4')).resolves.toBe('Printing did not complete. Check the printer set up for this computer and try again.')
  })
})
