import type { DocumentBlock } from './documentBlocks.ts'

// The PDF's own fonts, so it needs no font files: Helvetica for text and
// Courier for code.
const TextFont = 'Helvetica'
const CodeFont = 'Courier'

type Content = Record<string, unknown>

const HeadingStyles = { 1: 'title', 2: 'section', 3: 'subsection' } as const

function codeBlock(text: string): Content {
  return {
    table: { widths: ['*'], body: [[{ text, font: CodeFont, fontSize: 8, preserveLeadingSpaces: true }]] },
    layout: { fillColor: '#f1f5f9', hLineWidth: () => 0, vLineWidth: () => 0, paddingLeft: () => 6, paddingRight: () => 6, paddingTop: () => 4, paddingBottom: () => 4 },
    margin: [0, 2, 0, 8],
  }
}

function table(header: readonly string[], rows: readonly string[][]): Content {
  const columns = Math.max(header.length, ...rows.map((row) => row.length))
  const padded = (row: readonly string[]): string[] => Array.from({ length: columns }, (_, i) => row[i] ?? '')
  return {
    table: {
      headerRows: 1,
      widths: Array.from({ length: columns }, () => '*'),
      body: [padded(header).map((text) => ({ text, bold: true })), ...rows.map(padded)],
    },
    layout: 'lightHorizontalLines',
    fontSize: 8.5,
    margin: [0, 2, 0, 8],
  }
}

function content(block: DocumentBlock): Content {
  switch (block.kind) {
    case 'heading':
      return { text: block.text, style: HeadingStyles[block.level] }
    case 'paragraph':
      return { text: block.text, margin: [0, 0, 0, 6] }
    case 'list':
      return { [block.ordered ? 'ol' : 'ul']: block.items, margin: [0, 0, 0, 6] }
    case 'code':
      return codeBlock(block.text)
    case 'table':
      return table(block.header, block.rows)
  }
}

// An A4 text document of the reference's blocks, numbered "page / pages".
export function pdfDefinition(title: string, blocks: readonly DocumentBlock[]): Content {
  return {
    pageSize: 'A4',
    pageMargins: [48, 48, 48, 56],
    info: { title },
    defaultStyle: { font: TextFont, fontSize: 10, lineHeight: 1.2 },
    styles: {
      title: { fontSize: 20, bold: true, margin: [0, 0, 0, 8] },
      section: { fontSize: 15, bold: true, margin: [0, 14, 0, 6] },
      subsection: { fontSize: 11.5, bold: true, margin: [0, 8, 0, 4] },
    },
    footer: (page: number, pages: number) => ({ text: `${String(page)} / ${String(pages)}`, alignment: 'right', fontSize: 8, margin: [0, 16, 48, 0] }),
    content: blocks.map(content),
  }
}
