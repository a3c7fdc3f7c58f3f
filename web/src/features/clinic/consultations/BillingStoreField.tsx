import { Field, Select } from '../../../kit/Field.tsx'
import type { BillingStore } from '../clinicReaders.ts'

interface Props {
  label: string
  stores: readonly BillingStore[]
  value: number | string | null
  disabled?: boolean
  onChange: (value: string) => void
}

// One of the stores the clinic bills from.
export function BillingStoreField({ label, stores, value, disabled, onChange }: Props) {
  return (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={value ?? ''} disabled={disabled} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">Choose a store</option>
          {stores.map((store) => (
            <option key={store.id} value={store.id}>
              {store.description}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
}
