import { Field, Select } from '../../../kit/Field.tsx'
import { Button } from '../../../kit/Button.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useQuery } from '@tanstack/react-query'
import { SalesQueries } from '../salesQueries.ts'
import type { SalesAgent } from './salesAgents.ts'

interface SalesAgentSelectProps {
  value: SalesAgent | null
  required: boolean
  onChange: (agent: SalesAgent | null) => void
}

// The sales agent credited with the sale.
export function SalesAgentSelect({ value, required, onChange }: SalesAgentSelectProps) {
  const agents = useQuery(SalesQueries.agents())
  const list = agents.data ?? []
  return (
    <Field
      label={required ? 'Sales agent (required)' : 'Sales agent'}
      error={agents.isError ? describeError(agents.error) : undefined}
      trailing={agents.isError ? <Button size="sm" onClick={() => void agents.refetch()}>Retry</Button> : undefined}
    >
      {(control) => (
        <Select
          id={control.id}
          aria-describedby={control.describedBy}
          aria-invalid={control.invalid}
          value={value === null ? '' : String(value.id)}
          disabled={agents.isPending}
          onChange={(event) => {
            onChange(list.find((agent) => String(agent.id) === event.target.value) ?? null)
          }}
        >
          <option value="">{agents.isPending ? 'Loading staff...' : 'No sales agent'}</option>
          {list.map((agent) => (
            <option key={String(agent.id)} value={String(agent.id)}>
              {agent.name}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
}
