import { useId, useMemo, useState } from 'react'
import type { OperationRow } from './operationReplies.ts'
import { rowIdentity, rowLabel } from './rowRules.ts'

interface OperationPickerProps {
  field: string
  rows: readonly OperationRow[]
  value: string
  onChange: (identity: string) => void
  required?: boolean
  disabled?: boolean
}

// A required choice among records, found by typing part of a label.
export function OperationPicker({ field, rows, value, onChange, required = true, disabled }: OperationPickerProps) {
  const [search, setSearch] = useState('')
  const id = useId()
  const shown = useMemo(() => {
    const needle = search.trim().toLowerCase()
    return needle === '' ? rows : rows.filter((row) => rowIdentity(row) === value || rowLabel(row).toLowerCase().includes(needle))
  }, [rows, search, value])
  return (
    <div className="kit-field inventory-picker">
      <label className="kit-field__label" htmlFor={id}>{field}</label>
      {rows.length > 8 && (
        <input type="search" className="kit-input" aria-label={`Search ${field.toLowerCase()}`} placeholder="Search…" value={search} disabled={disabled} onChange={(event) => { setSearch(event.target.value) }} />
      )}
      <select id={id} className="kit-input" required={required} disabled={disabled} value={value} onChange={(event) => { onChange(event.target.value) }}>
        <option value="">{`Select ${field.toLowerCase()}…`}</option>
        {shown.map((row) => (
          <option key={rowIdentity(row)} value={rowIdentity(row)}>
            {rowLabel(row)}
          </option>
        ))}
      </select>
    </div>
  )
}
