import { Trash2 } from 'lucide-react'
import { Badge } from '../../../kit/Badge.tsx'
import { IconButton } from '../../../kit/Button.tsx'
import { Input, Select } from '../../../kit/Field.tsx'
import { Table } from '../../../kit/Table.tsx'
import { quantityText } from '../../../shared/format/formatters.ts'
import { lineProblem, RefundReasons, type RefundLine, type RefundReason } from './refundLines.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface Props {
  lines: readonly RefundLine[]
  // Typed quantities as they stand, by line, so "2." can become "2.5".
  typed: ReadonlyMap<string, string>
  recordedStores: ReadonlySet<number>
  // One reason for every line, after "Refund All".
  sharedReason: boolean
  locked: boolean
  onQuantity: (line: RefundLine, text: string) => void
  onChange: (line: RefundLine, change: Partial<Pick<RefundLine, 'reason' | 'remarks'>>) => void
  onRemove: (line: RefundLine) => void
}

// The lines of the refund with their quantity, reason and remarks; each
// shows its own problem. Lines of a store already recorded stay as they went.
export function RefundLinesEditor({ lines, typed, recordedStores, sharedReason, locked, onQuantity, onChange, onRemove }: Props) {
  return (
    <Table label="Refund lines">
      <thead>
        <tr>
          <th scope="col">Product</th>
          <th scope="col">Store</th>
          <th scope="col" className="num">Return qty</th>
          {!sharedReason && <th scope="col">Reason</th>}
          {!sharedReason && <th scope="col">Remarks</th>}
          <th scope="col"><span className="kit-visually-hidden">Remove</span></th>
        </tr>
      </thead>
      <tbody>
        {lines.map((line) => {
          const recorded = recordedStores.has(line.storeId)
          const frozen = locked || recorded
          const problem = recorded ? null : lineProblem(line)
          const name = `${isolatedText(line.description)} at ${isolatedText(line.store)}`
          return (
            <tr key={line.id}>
              <td>
                <strong>{line.description}</strong>
                {problem && <div className="supply-refund__problem" role="status">{problem}</div>}
              </td>
              <td>
                {line.store} {recorded && <Badge tone="success">Recorded</Badge>}
              </td>
              <td className="num">
                {frozen ? (
                  quantityText(line.returnQuantity)
                ) : (
                  <Input
                    className="supply-refund__quantity"
                    inputMode="decimal"
                    aria-label={`Return quantity of ${name}`}
                    aria-invalid={problem !== null}
                    value={typed.get(line.id) ?? (line.returnQuantity === 0 ? '' : String(line.returnQuantity))}
                    onChange={(event) => { onQuantity(line, event.target.value) }}
                  />
                )}
              </td>
              {!sharedReason && (
                <td>
                  <Select aria-label={`Reason for ${name}`} value={line.reason} disabled={frozen} onChange={(event) => { onChange(line, { reason: event.target.value as RefundReason }) }}>
                    {RefundReasons.map((reason) => (
                      <option key={reason}>{reason}</option>
                    ))}
                  </Select>
                </td>
              )}
              {!sharedReason && (
                <td>
                  <Input aria-label={`Remarks for ${name}`} value={line.remarks} disabled={frozen} onChange={(event) => { onChange(line, { remarks: event.target.value }) }} />
                </td>
              )}
              <td>
                <IconButton variant="ghost" size="sm" label={`Remove ${name}`} icon={<Trash2 aria-hidden="true" size={16} />} disabled={frozen} onClick={() => { onRemove(line) }} />
              </td>
            </tr>
          )
        })}
      </tbody>
    </Table>
  )
}
