import { Button } from '../../../kit/Button.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import type { LabTest } from './laboratoryReaders.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface Props {
  label: string
  rows: LabTest[]
  action: 'Add' | 'Remove'
  busy: boolean
  onAction: (test: LabTest) => void
}

// Services with their code and state, each with one action.
export function ServiceTable({ label, rows, action, busy, onAction }: Props) {
  return (
    <Table label={label}>
      <TableHead titles={['Code', 'Service', 'State', '']} />
      <tbody>
        {rows.map((row) => (
          <tr key={row.serviceId}>
            <td>
              <bdi>{row.code}</bdi>
            </td>
            <td>
              <bdi>{row.description}</bdi>
            </td>
            <td>{row.active ? 'Active' : 'Inactive'}</td>
            <td>
              <Button size="sm" variant={action === 'Add' ? 'primary' : 'danger'} disabled={busy} aria-label={`${action} ${isolatedText(row.description)}`} onClick={() => { onAction(row) }}>
                {action}
              </Button>
            </td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}
