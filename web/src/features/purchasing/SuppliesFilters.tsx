import { Field, Input } from '../../kit/Field.tsx'
import { StatusNames, type ListFilters } from './supplyList.ts'

const pad = (value: number) => String(value).padStart(2, '0')
const localInput = (date: Date) => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`

// The list's period, search and payment states.
export function SuppliesFilters({ filters, onChange }: { filters: ListFilters; onChange: (filters: ListFilters) => void }) {
  const setPeriodEnd = (end: 'from' | 'to', text: string) => {
    const date = new Date(text)
    if (!Number.isNaN(date.getTime())) onChange({ ...filters, period: { ...filters.period, [end]: date } })
  }
  const toggle = (name: string) => {
    onChange({ ...filters, statuses: filters.statuses.includes(name) ? filters.statuses.filter((status) => status !== name) : [...filters.statuses, name] })
  }
  return (
    <div className="stock-purchases__filters">
      <Field label="From">{({ id }) => <Input id={id} type="datetime-local" value={localInput(filters.period.from)} onChange={(event) => { setPeriodEnd('from', event.target.value) }} />}</Field>
      <Field label="To">{({ id }) => <Input id={id} type="datetime-local" value={localInput(filters.period.to)} onChange={(event) => { setPeriodEnd('to', event.target.value) }} />}</Field>
      <Field label="Search">
        {({ id }) => <Input id={id} type="search" placeholder="Receipt, supplier, staff or store" value={filters.search} onChange={(event) => { onChange({ ...filters, search: event.target.value }) }} />}
      </Field>
      <fieldset className="stock-purchases__statuses">
        <legend>Status</legend>
        {StatusNames.map((name) => (
          <label key={name}>
            <input type="checkbox" checked={filters.statuses.includes(name)} onChange={() => { toggle(name) }} /> {name}
          </label>
        ))}
      </fieldset>
    </div>
  )
}
