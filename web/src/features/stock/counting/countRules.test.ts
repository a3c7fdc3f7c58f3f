import { describe, expect, it } from 'vitest'
import { accuracy, compactNaira, countSheetCsv, inCountFilter, sheetFileName, sheetStatus, summaryAfter, withResults } from './countRules.ts'
import { counterLink } from './counterLink.ts'
import { CounterResult, SheetItem, SheetSummary } from './stockCountService.ts'

const item = SheetItem.parse({ itemId: 1, productId: 7, code: 'RCE', description: 'Rice, 50kg', initialStock: 12, currentStock: 12, finalStock: 12, cost: 100, price: 150 })
const result = (entryId: number, participantId: string, quantity: number) => CounterResult.parse({ entryId, participantId, quantity })

describe('count variances', () => {
  it('counts of 4 and 6 against a count-start of 12 give 10 counted and −2, "Lower"', () => {
    const counted = withResults(item, [result(1, 'ada', 4), result(2, 'bayo', 6)])
    expect(counted).toMatchObject({ counted: 10, adjustBy: -2, countFrequency: 2, counterCount: 2, value: 1000, gain: 0, loss: 200 })
    expect(sheetStatus(counted)).toBe('Lower')
    expect(inCountFilter(counted, 'lower')).toBe(true)
    expect(inCountFilter(counted, 'unmatched')).toBe(true)
  })

  it.each([
    { results: [], status: 'Uncounted' },
    { results: [result(1, 'ada', 12)], status: 'Matched' },
    { results: [result(1, 'ada', 8), result(2, 'ada', 5)], status: 'Higher' },
  ])('reads $status', ({ results, status }) => {
    expect(sheetStatus(withResults(item, results))).toBe(status)
  })

  it('counts 0.1 and 0.2 against a count-start of 0.3 as 0.3 counted and matched', () => {
    const counted = withResults({ ...item, currentStock: 0.3 }, [result(1, 'ada', 0.1), result(2, 'bayo', 0.2)])
    expect(counted).toMatchObject({ counted: 0.3, adjustBy: 0, gain: 0, loss: 0 })
    expect(sheetStatus(counted)).toBe('Matched')
  })

  it('moves the summary by the product change only', () => {
    const summary = SheetSummary.parse({ totalProducts: 3, productsAdjusted: 1, productsNotAdjusted: 2, countEntries: 1, estimatedGain: 50, estimatedLoss: 0, difference: 50 })
    const after = withResults(item, [result(1, 'ada', 4), result(2, 'bayo', 6)])
    expect(summaryAfter(summary, item, after)).toMatchObject({ productsAdjusted: 2, productsNotAdjusted: 1, countEntries: 3, estimatedGain: 50, estimatedLoss: 200, difference: -150 })
  })
})

describe('count figures', () => {
  it.each([
    { matched: 30, total: 40, percent: 75, tone: 'warning' },
    { matched: 4, total: 5, percent: 80, tone: 'success' },
    { matched: 1, total: 3, percent: 33.3, tone: 'danger' },
    { matched: 0, total: 0, percent: 0, tone: 'danger' },
  ])('$matched of $total matched is $percent %', ({ matched, total, percent, tone }) => {
    expect(accuracy(matched, total)).toEqual({ percent, tone })
  })

  it.each([
    [1_250_000, '₦1.25M'],
    [2_000, '₦2K'],
    [950, '₦950'],
    [3_456_000_000, '₦3.46B'],
  ])('shows %d as %s', (amount, text) => {
    expect(compactNaira(amount)).toBe(text)
  })

  it.each([
    ['Monthly count — October 2026', 'Monthly-count-October-2026-count-sheet.csv'],
    ['%%% ***', 'stock-count-count-sheet.csv'],
    ['shelf_2.a', 'shelf_2.a-count-sheet.csv'],
  ])('names the sheet of "%s" %s', (description, name) => {
    expect(sheetFileName(description)).toBe(name)
  })

  it('writes the sheet with a byte-order mark, every cell quoted and CRLF rows', () => {
    const text = countSheetCsv([withResults({ ...item, stockChangedDuringCount: true }, [result(1, 'ada', 4), result(2, 'bayo', 6)])], true)
    expect(text.startsWith('\uFEFF"Product code","Product",')).toBe(true)
    const [, row] = text.split('\r\n')
    expect(row).toBe('"RCE","Rice, 50kg","","","","","","","12","12","12","10","10","-2","Lower","2","2","100","150","1000","0","200","Yes - stock changed while counting"')
  })
})

describe('counter link', () => {
  it('carries the token, the business and the session name', () => {
    expect(counterLink('https://count.example.com/start', { token: 'a b', businessId: 'solo', sessionName: 'Monthly & more' })).toBe('https://count.example.com/start?token=a+b&businessId=solo&sessionName=Monthly+%26+more')
  })

  it.each(['', 'javascript:alert(1)', 'ftp://count.example.com'])('refuses the address "%s"', (address) => {
    expect(counterLink(address, { token: 't', businessId: 'b', sessionName: 's' })).toBeNull()
  })
})
