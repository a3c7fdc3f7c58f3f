import { Field, Input, Select } from '../../../kit/Field.tsx'
import { Scopes } from './countScopes.ts'
import type { RegisterFilter } from './registerFilter.ts'

interface Props {
  stores: readonly { id: number; name: string }[]
  filter: RegisterFilter
  onFilter: (filter: RegisterFilter) => void
}

// Store, product scope and the days the sessions started.
export function RegisterFilters({ stores, filter, onFilter }: Props) {
  const set = (change: Partial<RegisterFilter>) => { onFilter({ ...filter, ...change }) }
  return (
    <div className="count-filters">
      <Field label="Store">
        {({ id }) => (
          <Select id={id} value={filter.storeId} onChange={(event) => { set({ storeId: event.target.value }) }}>
            <option value="">All stores</option>
            {stores.map((store) => (
              <option key={store.id} value={String(store.id)}>{store.name}</option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="Product scope">
        {({ id }) => (
          <Select id={id} value={filter.mode} onChange={(event) => { set({ mode: event.target.value }) }}>
            <option value="">All product scopes</option>
            {Scopes.map((scope) => (
              <option key={scope.mode} value={String(scope.mode)}>{scope.name}</option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="Started from">{({ id }) => <Input id={id} type="date" value={filter.from} onChange={(event) => { set({ from: event.target.value }) }} />}</Field>
      <Field label="Started to">{({ id }) => <Input id={id} type="date" value={filter.to} onChange={(event) => { set({ to: event.target.value }) }} />}</Field>
    </div>
  )
}
