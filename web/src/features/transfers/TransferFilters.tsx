import { Select } from '../../kit/Field.tsx'
import { filterChoices, type TransferFilter } from './transferList.ts'
import type { Transfer } from './transferRecord.ts'

const pad = (value: number) => String(value).padStart(2, '0')
const localText = (date: Date) => `${String(date.getFullYear())}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}T${pad(date.getHours())}:${pad(date.getMinutes())}`

interface Props {
  filter: TransferFilter
  transfers: readonly Transfer[]
  onChange: (filter: TransferFilter) => void
}

type Choice = 'outlet' | 'store' | 'createdBy' | 'receivedBy' | 'department' | 'category' | 'manufacturer' | 'product'

// The period, direction, status and the values the transfers carry.
export function TransferFilters({ filter, transfers, onChange }: Props) {
  const choices = filterChoices(transfers)
  const set = (change: Partial<TransferFilter>) => { onChange({ ...filter, ...change }) }
  const pick = (name: Choice, label: string, values: readonly string[], every: string) => (
    <label className="kit-field transfer-filter">
      <span className="kit-field__label">{label}</span>
      <Select value={filter[name]} onChange={(event) => { set({ [name]: event.target.value }) }}>
        <option value="">{every}</option>
        {values.map((value) => (
          <option key={value} value={value}>{value}</option>
        ))}
      </Select>
    </label>
  )
  const when = (name: 'from' | 'to', label: string) => (
    <label className="kit-field transfer-filter">
      <span className="kit-field__label">{label}</span>
      <input
        className="kit-input"
        type="datetime-local"
        value={localText(filter[name])}
        onChange={(event) => {
          const date = new Date(event.target.value)
          if (!Number.isNaN(date.getTime())) set({ [name]: date })
        }}
      />
    </label>
  )
  return (
    <div className="transfer-filters" role="group" aria-label="Transfer filters">
      {when('from', 'From')}
      {when('to', 'To')}
      <label className="kit-field transfer-filter">
        <span className="kit-field__label">Direction</span>
        <Select value={filter.direction} onChange={(event) => { set({ direction: event.target.value as TransferFilter['direction'] }) }}>
          <option value="">Both directions</option>
          <option value="from">Transfer From</option>
          <option value="to">Transfer To</option>
        </Select>
      </label>
      <label className="kit-field transfer-filter">
        <span className="kit-field__label">Status</span>
        <Select value={filter.status} onChange={(event) => { set({ status: event.target.value as TransferFilter['status'] }) }}>
          <option value="">All statuses</option>
          <option value="0">In Transit</option>
          <option value="1">Completed</option>
        </Select>
      </label>
      {pick('outlet', 'Outlet', choices.outlets, 'All outlets')}
      {pick('store', 'Store', choices.stores, 'All stores')}
      {pick('createdBy', 'Staff (Created By)', choices.createdBy, 'Anyone')}
      {pick('receivedBy', 'Staff (Received By)', choices.receivedBy, 'Anyone')}
      {pick('department', 'Department', choices.departments, 'All departments')}
      {pick('category', 'Category', choices.categories, 'All categories')}
      {pick('manufacturer', 'Manufacturer', choices.manufacturers, 'All manufacturers')}
      {pick('product', 'Product', choices.products, 'All products')}
    </div>
  )
}
