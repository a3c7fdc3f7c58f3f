import { escapeHtml } from '../printing/escapeHtml.ts'

// A printable sheet: the company line, a heading, a few lines under it, its
// tables with their totals, and closing lines. The same sheet prints on A4
// paper or as an 80 mm slip; every value is escaped on the way out.

export type SheetLayout = 'a4' | 'slip'
export type SheetCell = string | number | null

export interface SheetColumn {
  title: string
  // Figures line up on the right.
  figure?: boolean
}

export interface SheetTable {
  caption?: string
  columns: readonly SheetColumn[]
  rows: readonly (readonly SheetCell[])[]
  totals?: readonly SheetCell[]
}

export interface Sheet {
  company: string
  heading: string
  lines?: readonly string[]
  tables: readonly SheetTable[]
  closing?: readonly string[]
}

export const NoCompanyName = 'COMPANY NAME'

// The line a sheet ends with, naming the program that printed it.
export const SheetCredit = 'Powered by Quillmar - www.quillmar.com'

const nameOf = (value: unknown): string => (typeof value === 'string' ? value.trim() : '')

// The company's name from the settings, else the store's, else a stand-in.
export const sheetCompany = (companyName: unknown, storeName: unknown): string => nameOf(companyName) || nameOf(storeName) || NoCompanyName

const Styles: Readonly<Record<SheetLayout, string>> = {
  a4: `body { font-family: Arial, sans-serif; font-size: 11pt; color: #000; margin: 0; }
.company { font-size: 16pt; font-weight: bold; text-align: center; margin: 0 0 2mm; }
h1 { font-size: 13pt; text-align: center; margin: 0 0 3mm; }
.line { margin: 0 0 1mm; text-align: center; }
table { width: 100%; border-collapse: collapse; margin-top: 5mm; }
caption { text-align: left; font-weight: bold; padding-bottom: 1mm; }
th, td { border: 1px solid #444; padding: 1.5mm 2mm; text-align: left; vertical-align: top; }
th { background: #eee; }
.closing { margin-top: 6mm; text-align: center; font-size: 9pt; }
.sheet + .sheet { break-before: page; page-break-before: always; }`,
  slip: `body { font-family: 'Courier New', monospace; font-size: 9pt; color: #000; margin: 0; }
.company { font-size: 11pt; font-weight: bold; text-align: center; margin: 0 0 1mm; }
h1 { font-size: 10pt; text-align: center; margin: 0 0 1mm; }
.line { margin: 0 0 1mm; text-align: center; }
table { width: 100%; border-collapse: collapse; margin-top: 2mm; border-top: 1px dashed #000; }
caption { text-align: left; font-weight: bold; }
th, td { padding: 0.5mm 0.5mm; text-align: left; vertical-align: top; word-break: break-word; }
tfoot td { border-top: 1px dashed #000; font-weight: bold; }
.closing { margin-top: 3mm; text-align: center; font-size: 8pt; }
.sheet + .sheet { margin-top: 6mm; padding-top: 4mm; border-top: 1px dashed #000; }`,
}

const cellHtml = (tag: 'td' | 'th', value: SheetCell, column: SheetColumn | undefined): string =>
  `<${tag}${column?.figure === true ? ' style="text-align:right"' : ''}>${escapeHtml(value)}</${tag}>`

function tableHtml(table: SheetTable): string {
  const row = (cells: readonly SheetCell[]) => `<tr>${cells.map((cell, index) => cellHtml('td', cell, table.columns[index])).join('')}</tr>`
  return [
    '<table>',
    table.caption === undefined ? '' : `<caption>${escapeHtml(table.caption)}</caption>`,
    `<thead><tr>${table.columns.map((column) => cellHtml('th', column.title, column)).join('')}</tr></thead>`,
    `<tbody>${table.rows.map(row).join('')}</tbody>`,
    table.totals === undefined ? '' : `<tfoot>${row(table.totals)}</tfoot>`,
    '</table>',
  ].join('')
}

const paragraphs = (lines: readonly string[] | undefined, className: string): string =>
  (lines ?? []).map((line) => `<p class="${className}">${escapeHtml(line)}</p>`).join('')

const sheetBody = (sheet: Sheet): string => `<section class="sheet">
<p class="company">${escapeHtml(sheet.company)}</p>
<h1>${escapeHtml(sheet.heading)}</h1>
${paragraphs(sheet.lines, 'line')}
${sheet.tables.map(tableHtml).join('\n')}
${paragraphs(sheet.closing, 'closing')}
</section>`

// The whole document, one sheet or several: on A4 each further sheet starts a
// new page; slips run on along the roll with a cut line between them, since a
// roll measured to its length has no pages to break. The print dispatcher adds
// the page size and margins of the printer it goes to.
export function sheetHtml(sheets: Sheet | readonly Sheet[], layout: SheetLayout): string {
  const all: readonly Sheet[] = Array.isArray(sheets) ? sheets : [sheets as Sheet]
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>${escapeHtml(all[0]?.heading ?? '')}</title><style>${Styles[layout]}</style></head><body>
${all.map(sheetBody).join('\n')}
</body></html>`
}
