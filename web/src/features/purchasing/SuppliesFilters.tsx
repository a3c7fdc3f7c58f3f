import { Field, Input } from '../../kit/Field.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { InvoiceTypeNames, RevisionNames, StatusNames, TransferNames, type ListFilters } from './supplyList.ts'

const NameFilters = ['statuses', 'suppliers', 'stores', 'staff', 'revisions', 'transfers', 'invoiceTypes'] as const
type NameFilter = (typeof NameFilters)[number]

const pad = (value: number) => String(value).padStart(2, '0')
const localInput = (date: Date) => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`

// The list's period, search and the names it can be narrowed to.
interface Props {
  filters: ListFilters
  onChange: (filters: ListFilters) => void
  suppliers: readonly string[]
  stores: readonly string[]
  staff: readonly string[]
}

export function SuppliesFilters({ filters, onChange, suppliers, stores, staff }: Props) {
  const setPeriodEnd = (end: 'from' | 'to', text: string) => {
    const date = new Date(text)
    if (!Number.isNaN(date.getTime())) onChange({ ...filters, period: { ...filters.period, [end]: date } })
  }
  const toggle = (filter: NameFilter, name: string) => {
    const names = filters[filter]
    onChange({ ...filters, [filter]: names.includes(name) ? names.filter((other) => other !== name) : [...names, name] })
  }
  const group = (filter: NameFilter, legend: string, names: readonly string[]) =>
    names.length > 0 && (
      <fieldset className="stock-purchases__choices">
        <legend>{legend}</legend>
        {names.map((name) => (
          <Checkbox key={name} checked={filters[filter].includes(name)} onChange={() => { toggle(filter, name) }} label={<bdi>{name}</bdi>} />
        ))}
      </fieldset>
    )
  const chosenCount = NameFilters.reduce((total, filter) => total + filters[filter].length, 0)
  return (
    <div className="stock-purchases__filters">
      <Field label="From">{({ id }) => <Input id={id} type="datetime-local" value={localInput(filters.period.from)} onChange={(event) => { setPeriodEnd('from', event.target.value) }} />}</Field>
      <Field label="To">{({ id }) => <Input id={id} type="datetime-local" value={localInput(filters.period.to)} onChange={(event) => { setPeriodEnd('to', event.target.value) }} />}</Field>
      <Field label="Search">
        {({ id }) => <Input id={id} type="search" placeholder="Receipt, supplier, staff or store" value={filters.search} onChange={(event) => { onChange({ ...filters, search: event.target.value }) }} />}
      </Field>
      <details className="stock-purchases__more">
        <summary>Filters{chosenCount > 0 ? ` (${String(chosenCount)})` : ''}</summary>
        {group('statuses', 'Status', StatusNames)}
        {group('suppliers', 'Supplier', suppliers)}
        {group('stores', 'Store', stores)}
        {group('staff', 'Staff', staff)}
        {group('revisions', 'Revision', RevisionNames)}
        {group('transfers', 'Transfers', TransferNames)}
        {group('invoiceTypes', 'Invoice type', InvoiceTypeNames)}
      </details>
    </div>
  )
}
