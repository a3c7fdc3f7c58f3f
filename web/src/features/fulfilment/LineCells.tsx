import type { FulfilmentLine } from './fulfilmentReaders.ts'

// The cells every lines table opens with: the product, what is required and what was picked.
export function LineCells({ line }: { line: FulfilmentLine }) {
  return (
    <>
      <td>
        <strong>{line.description}</strong>
        <div className="muted">{line.code}</div>
      </td>
      <td className="num">{`${String(line.quantity)} ${line.unit}`}</td>
      <td className="num">{line.picked}</td>
    </>
  )
}
