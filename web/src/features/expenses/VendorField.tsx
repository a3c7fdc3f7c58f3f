import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Button } from '../../kit/Button.tsx'
import { Field, Select } from '../../kit/Field.tsx'
import { NewTransactorDialog } from '../../shared/transactorAccounts/index.ts'
import type { FilterOption } from './expenseService.ts'
import { expenseLookupKeys } from './queryKeys.ts'

interface Props {
  value: string
  vendors: readonly FilterOption[]
  locked: boolean
  // The name of a vendor held from before that the list lacks.
  heldName?: string
  onChange: (transactorId: string) => void
}

// "Paid To": a vendor from the list, or one made on the spot with "New Transactor".
export function VendorField({ value, vendors, locked, heldName, onChange }: Props) {
  const client = useQueryClient()
  const [adding, setAdding] = useState(false)
  const [made, setMade] = useState<{ id: number; name: string } | null>(null)
  const listed = vendors.some((vendor) => String(vendor.id) === value)
  const missingName = made !== null && String(made.id) === value ? made.name : (heldName ?? `Paid To #${value}`)
  return (
    <>
      <Field label="Paid To" trailing={<Button size="sm" disabled={locked} onClick={() => { setAdding(true) }}>New Transactor</Button>}>
        {({ id }) => (
          <Select id={id} value={value} disabled={locked} onChange={(event) => { onChange(event.target.value) }}>
            <option value="">No vendor</option>
            {/* A vendor just made, or held from before, stays chosen until the list has it. */}
            {value !== '' && !listed && <option value={value}>{missingName}</option>}
            {vendors.map((vendor) => (
              <option key={vendor.id} value={vendor.id}>
                {vendor.name}
              </option>
            ))}
          </Select>
        )}
      </Field>
      {adding && (
        <NewTransactorDialog
          onClose={() => { setAdding(false) }}
          onCreated={(created) => {
            setAdding(false)
            void client.invalidateQueries({ queryKey: expenseLookupKeys.list('vendors') })
            if (created === null) return
            setMade(created)
            onChange(String(created.id))
          }}
        />
      )}
    </>
  )
}
