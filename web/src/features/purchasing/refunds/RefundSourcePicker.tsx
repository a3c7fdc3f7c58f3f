import { useMemo, useState } from 'react'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { dayText } from '../../../shared/format/formatters.ts'
import type { Supplier } from '../supplyService.ts'
import { useRecentSupplies } from './refundQueries.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface Props {
  suppliers: readonly Supplier[]
  supplierId: number | null
  supplyId: number | null
  disabled: boolean
  onChange: (choice: { supplierId: number | null; supplyId: number | null }) => void
}

// The supplier and, optionally, one of its recent purchase invoices.
export function RefundSourcePicker({ suppliers, supplierId, supplyId, disabled, onChange }: Props) {
  const supplies = useRecentSupplies(supplierId)
  const [search, setSearch] = useState('')
  const invoices = useMemo(() => {
    const needle = search.trim().toLowerCase()
    return (supplies.data ?? []).filter((supply) => supply.id === supplyId || needle === '' || supply.receiptNo.toLowerCase().includes(needle))
  }, [search, supplies.data, supplyId])
  return (
    <div className="supply-refund__source">
      <Field label="Supplier">
        {({ id }) => (
          <Select
            id={id}
            value={supplierId === null ? '' : String(supplierId)}
            disabled={disabled}
            onChange={(event) => { onChange({ supplierId: event.target.value === '' ? null : Number(event.target.value), supplyId: null }) }}
          >
            <option value="">All suppliers</option>
            {suppliers.map((supplier) => (
              <option key={supplier.id} value={supplier.id}>{supplier.fullName}</option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="Find invoice">
        {({ id }) => (
          <Input id={id} type="search" value={search} placeholder="Type an invoice number…" disabled={disabled} onChange={(event) => { setSearch(event.target.value) }} />
        )}
      </Field>
      <Field label="Purchase invoice">
        {({ id }) => (
          <Select
            id={id}
            value={supplyId === null ? '' : String(supplyId)}
            disabled={disabled}
            onChange={(event) => { onChange({ supplierId, supplyId: event.target.value === '' ? null : Number(event.target.value) }) }}
          >
            <option value="">Any invoice</option>
            {invoices.map((supply) => (
              <option key={supply.id} value={supply.id}>
                {`${supply.receiptNo ? isolatedText(supply.receiptNo) : `#${String(supply.id)}`} · ${isolatedText(supply.supplier)} · ${dayText(supply.date)}`}
              </option>
            ))}
          </Select>
        )}
      </Field>
    </div>
  )
}
