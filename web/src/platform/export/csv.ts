const ByteOrderMark = '\uFEFF'

export type CsvCell = unknown
export type CsvRow = readonly CsvCell[]

export interface CsvOptions {
  // Start the text with a byte-order mark (spreadsheets then read it as UTF-8).
  byteOrderMark?: boolean
  // 'every' quotes every cell; 'needed' only cells holding a comma, a double
  // quote or a line break; a function quotes the columns it names.
  quoting?: 'every' | 'needed' | ((column: number) => boolean)
  lineBreak?: '\n' | '\r\n'
}

// A text that a spreadsheet would run as a formula (a name typed as "=SUM(...)"
// or "@cmd") is written behind an apostrophe, so it opens as the text it is.
// Numbers, booleans and dates are our own values and stay as they are.
const FormulaStart = /^[=+\-@\t\r]/
// A negative figure written as text ("-6.67") is a value, not a formula.
const NegativeFigure = /^-\d+(\.\d+)?$/

const inertText = (text: string): string => (FormulaStart.test(text) && !NegativeFigure.test(text) ? `'${text}` : text)

// A code or figure a spreadsheet must keep as written (leading zeros, no
// rounding) goes out as the text formula ="…" on purpose; its own quotes are
// doubled inside the formula, and again when the cell is quoted.
export class CodeCell {
  constructor(readonly text: string) {}
}
export const codeCell = (text: string): CodeCell => new CodeCell(text)

const cellText = (cell: CsvCell): string =>
  typeof cell === 'string'
    ? inertText(cell)
    : typeof cell === 'number' || typeof cell === 'boolean'
      ? String(cell)
      : cell instanceof Date
        ? cell.toISOString()
        : cell instanceof CodeCell
          ? `="${cell.text.replaceAll('"', '""')}"`
          : ''

const quoted = (text: string): string => `"${text.replaceAll('"', '""')}"`

const needsQuotes = (text: string): boolean => /[",\r\n]/.test(text)

function cell(value: CsvCell, column: number, quoting: NonNullable<CsvOptions['quoting']>): string {
  const text = cellText(value)
  if (quoting === 'every') return quoted(text)
  // A text with a quote or separator is always quoted, or the file breaks.
  if (quoting === 'needed' || needsQuotes(text)) return needsQuotes(text) ? quoted(text) : text
  return quoting(column) ? quoted(text) : text
}

// Cells joined by commas and rows by the line break; by default every cell
// quoted with inner quotes doubled.
export function csvText(rows: readonly CsvRow[], options: CsvOptions = {}): string {
  const { quoting = 'every', lineBreak = '\n' } = options
  const text = rows.map((row) => row.map((value, column) => cell(value, column, quoting)).join(',')).join(lineBreak)
  return options.byteOrderMark ? `${ByteOrderMark}${text}` : text
}

export function downloadBlob(fileName: string, content: string | Blob, type: string): void {
  const url = URL.createObjectURL(new Blob([content], { type }))
  const link = document.createElement('a')
  link.href = url
  link.download = fileName
  document.body.appendChild(link)
  link.click()
  link.remove()
  setTimeout(() => {
    URL.revokeObjectURL(url)
  }, 0)
}

export function downloadCsv(fileName: string, rows: readonly CsvRow[], options: CsvOptions = {}): void {
  downloadBlob(fileName, csvText(rows, options), options.byteOrderMark ? 'text/csv;charset=utf-8;' : 'text/csv')
}

export const isoDate = (date = new Date()): string =>
  `${String(date.getFullYear())}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`

// A list's export name: the list's name, a dash and today's ISO date.
export const datedCsvName = (list: string, date = new Date()): string => `${list}-${isoDate(date)}.csv`
