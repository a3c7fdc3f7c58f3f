const ByteOrderMark = '\uFEFF'

const cellText = (cell: unknown): string =>
  typeof cell === 'string' ? cell : typeof cell === 'number' || typeof cell === 'boolean' ? String(cell) : cell instanceof Date ? cell.toISOString() : ''

const quoted = (cell: unknown): string => `"${cellText(cell).replaceAll('"', '""')}"`

// Every cell quoted with inner quotes doubled, cells joined by commas and rows by line feeds.
export function csvText(rows: readonly (readonly unknown[])[], options: { byteOrderMark?: boolean } = {}): string {
  const text = rows.map((row) => row.map(quoted).join(',')).join('\n')
  return options.byteOrderMark ? `${ByteOrderMark}${text}` : text
}

export function downloadBlob(fileName: string, content: string, type: string): void {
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

export function downloadCsv(fileName: string, rows: readonly (readonly unknown[])[], options: { byteOrderMark?: boolean } = {}): void {
  downloadBlob(fileName, csvText(rows, options), options.byteOrderMark ? 'text/csv;charset=utf-8;' : 'text/csv')
}

export const isoDate = (date = new Date()): string =>
  `${String(date.getFullYear())}-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`
