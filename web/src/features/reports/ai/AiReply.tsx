import { Fragment, type ReactNode } from 'react'

// Bold between two pairs of asterisks, code between backticks; everything else is text.
function inline(text: string): ReactNode[] {
  return text.split(/(\*\*[^*]+\*\*|`[^`]+`)/g).map((part, index) => {
    if (part.startsWith('**') && part.endsWith('**') && part.length > 4) return <strong key={index}>{part.slice(2, -2)}</strong>
    if (part.startsWith('`') && part.endsWith('`') && part.length > 2) return <code key={index}>{part.slice(1, -1)}</code>
    return <Fragment key={index}>{part}</Fragment>
  })
}

const isTableLine = (line: string) => line.trim().startsWith('|') && line.trim().endsWith('|')
const isBullet = (line: string) => /^\s*[-*] /.test(line)
const cellsOf = (line: string) => line.trim().slice(1, -1).split('|').map((cell) => cell.trim())
const isRule = (cells: string[]) => cells.every((cell) => /^:?-{2,}:?$/.test(cell))

// An answer of the analyst as elements: the reply's text is never markup.
export function AiReply({ text }: { text: string }) {
  const lines = text.split('\n')
  const blocks: ReactNode[] = []
  for (let index = 0; index < lines.length; ) {
    const line = lines[index]
    if (isTableLine(line)) {
      const rows: string[][] = []
      while (index < lines.length && isTableLine(lines[index])) rows.push(cellsOf(lines[index++]))
      const [head, ...body] = rows
      blocks.push(
        <table key={index} className="ai-table">
          <thead><tr>{head.map((cell, at) => <th key={at}>{inline(cell)}</th>)}</tr></thead>
          <tbody>{body.filter((row) => !isRule(row)).map((row, at) => <tr key={at}>{row.map((cell, c) => <td key={c}>{inline(cell)}</td>)}</tr>)}</tbody>
        </table>,
      )
    } else if (isBullet(line)) {
      const items: string[] = []
      while (index < lines.length && isBullet(lines[index])) items.push(lines[index++].replace(/^\s*[-*] /, ''))
      blocks.push(<ul key={index}>{items.map((item, at) => <li key={at}>{inline(item)}</li>)}</ul>)
    } else {
      if (line.trim() !== '') blocks.push(<p key={index}>{inline(line)}</p>)
      index += 1
    }
  }
  return <div className="ai-reply">{blocks}</div>
}
