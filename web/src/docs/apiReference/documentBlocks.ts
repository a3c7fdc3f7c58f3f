// The reference's text as plain blocks in reading order, for the PDF.
export type DocumentBlock =
  | { kind: 'heading'; level: 1 | 2 | 3; text: string }
  | { kind: 'paragraph'; text: string }
  | { kind: 'list'; ordered: boolean; items: string[] }
  | { kind: 'code'; text: string }
  | { kind: 'table'; header: string[]; rows: string[][] }

const BlockSelector = 'h1, h2, h3, p, ul, ol, pre, table'
// A block inside another block is read as part of that one.
const InsideBlockSelector = 'li, pre, table'

const flat = (node: Element): string => node.textContent.replace(/\s+/g, ' ').trim()

const cells = (row: Element): string[] => Array.from(row.children, (cell) => flat(cell))

function readBlock(node: Element): DocumentBlock | null {
  switch (node.tagName) {
    case 'H1':
    case 'H2':
    case 'H3':
      return { kind: 'heading', level: Number(node.tagName[1]) as 1 | 2 | 3, text: flat(node) }
    case 'PRE':
      return { kind: 'code', text: node.textContent.replace(/^\n+|\s+$/g, '') }
    case 'UL':
    case 'OL':
      return { kind: 'list', ordered: node.tagName === 'OL', items: Array.from(node.querySelectorAll(':scope > li'), flat) }
    case 'TABLE': {
      const rows = Array.from(node.querySelectorAll('tr'))
      const [header = [], ...body] = rows.map(cells)
      return { kind: 'table', header, rows: body }
    }
    default: {
      const text = flat(node)
      return text === '' ? null : { kind: 'paragraph', text }
    }
  }
}

export function readDocumentBlocks(root: Element): DocumentBlock[] {
  const blocks: DocumentBlock[] = []
  for (const node of root.querySelectorAll(BlockSelector)) {
    if (node.closest('[data-pdf="skip"]')) continue
    if (node.parentElement?.closest(InsideBlockSelector)) continue
    const block = readBlock(node)
    if (block) blocks.push(block)
  }
  return blocks
}
