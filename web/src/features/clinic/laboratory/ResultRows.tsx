import { Button } from '../../../kit/Button.tsx'
import { Input } from '../../../kit/Field.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import type { LabResultItem } from './laboratoryReaders.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// The result's rows: each reference with its range as entered, and the value found.
export function ResultRows({ items, readOnly, onChange }: { items: LabResultItem[]; readOnly: boolean; onChange: (items: LabResultItem[]) => void }) {
  if (items.length === 0) return <p className="clinic-note">No result rows yet. Add a row for each reference measured.</p>
  return (
    <Table label="Result rows">
      <TableHead titles={readOnly ? ['Reference', 'Range', 'Value'] : ['Reference', 'Range', 'Value', '']} />
      <tbody>
        {items.map((item, index) => (
          <tr key={item.referenceId}>
            <td>
              <bdi>{item.description}</bdi>
            </td>
            <td>
              <bdi>{item.minValue}</bdi> – <bdi>{item.maxValue}</bdi>
            </td>
            <td>
              {readOnly ? (
                <bdi>{item.value}</bdi>
              ) : (
                <Input
                  aria-label={`Value of ${isolatedText(item.description)}`}
                  value={item.value}
                  onChange={(event) => { onChange(items.map((row, at) => (at === index ? { ...row, value: event.target.value } : row))) }}
                />
              )}
            </td>
            {!readOnly && (
              <td>
                <Button size="sm" aria-label={`Remove row ${isolatedText(item.description)}`} onClick={() => { onChange(items.filter((_, at) => at !== index)) }}>
                  Remove
                </Button>
              </td>
            )}
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
