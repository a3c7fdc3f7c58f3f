import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import type { AuditFilters } from './auditModel.ts'

type TextFilter = Exclude<keyof AuditFilters, 'outcome'>

const Texts: readonly { key: TextFilter; label: string; type?: string }[] = [
  { key: 'from', label: 'From', type: 'date' },
  { key: 'to', label: 'To', type: 'date' },
  { key: 'actor', label: 'Actor' },
  { key: 'eventType', label: 'Event type' },
  { key: 'target', label: 'Target' },
  { key: 'outletId', label: 'Outlet ID' },
  { key: 'deviceId', label: 'Device' },
  { key: 'search', label: 'Search', type: 'search' },
]

// The audit's filters, applied on "Search".
export function AuditFiltersForm({ initial, onSearch }: { initial: AuditFilters; onSearch: (filters: AuditFilters) => void }) {
  const [filters, setFilters] = useState(initial)
  return (
    <form
      className="audit-filters"
      onSubmit={(event) => {
        event.preventDefault()
        onSearch(filters)
      }}
    >
      {Texts.map(({ key, label, type }) => (
        <TextField
          key={key}
          label={label}
          type={type ?? 'text'}
          placeholder={key === 'search' ? 'Correlation id or details' : undefined}
          value={filters[key]}
          onChange={(event) => { setFilters({ ...filters, [key]: event.target.value }) }}
        />
      ))}
      <Field label="Outcome">
        {({ id }) => (
          <Select id={id} value={filters.outcome} onChange={(event) => { setFilters({ ...filters, outcome: event.target.value as AuditFilters['outcome'] }) }}>
            <option value="">All</option>
            <option value="Succeeded">Succeeded</option>
            <option value="Failed">Failed</option>
          </Select>
        )}
      </Field>
      <Button type="submit" variant="primary">
        Search
      </Button>
    </form>
  )
}
