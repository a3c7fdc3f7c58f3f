import { useEffect, useMemo, useState, type UIEvent } from 'react'
import { UserPlus } from 'lucide-react'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import type { CartCustomer } from '../cart/index.ts'
import { CustomerFormDialog, type CreateCustomer } from './CustomerFormDialog.tsx'
import { useMoney } from './useMoney.ts'
import { JoinedTexts } from '../../../kit/JoinedTexts.tsx'

export const CustomerPage = 50
const SearchDelayMs = 250
const NearEndPx = 120

interface CustomerPickerProps {
  open: boolean
  onClose: () => void
  onSelect: (customer: CartCustomer) => void
  // The customers service's list (loaded once the picker opens).
  loadCustomers: () => Promise<CartCustomer[]>
  createCustomer: CreateCustomer
}

export function CustomerPicker(props: CustomerPickerProps) {
  return props.open ? <OpenCustomerPicker {...props} /> : null
}

const searchable = (customer: CartCustomer): string =>
  [customer.name, customer.displayName, customer.code, customer.mobileNo, customer.roomId].map((value) => (value === undefined || value === null ? '' : String(value))).join('\u0000').toLowerCase()

function OpenCustomerPicker({ onClose, onSelect, loadCustomers, createCustomer }: CustomerPickerProps) {
  const money = useMoney()
  const [customers, setCustomers] = useState<CartCustomer[] | null>(null)
  const [failed, setFailed] = useState(false)
  const [typed, setTyped] = useState('')
  const [search, setSearch] = useState('')
  const [count, setCount] = useState(CustomerPage)
  const [creating, setCreating] = useState(false)

  useEffect(() => {
    let live = true
    loadCustomers().then(
      (list) => { if (live) setCustomers(list) },
      () => { if (live) setFailed(true) },
    )
    return () => { live = false }
  }, [loadCustomers])

  useEffect(() => {
    const timer = setTimeout(() => {
      setSearch(typed)
      setCount(CustomerPage)
    }, SearchDelayMs)
    return () => { clearTimeout(timer) }
  }, [typed])

  const found = useMemo(() => {
    const needle = search.trim().toLowerCase()
    const list = customers ?? []
    return needle === '' ? list : list.filter((customer) => searchable(customer).includes(needle))
  }, [customers, search])

  const onScroll = (event: UIEvent<HTMLUListElement>) => {
    const box = event.currentTarget
    if (count < found.length && box.scrollHeight - box.scrollTop - box.clientHeight <= NearEndPx) setCount(count + CustomerPage)
  }
  const choose = (customer: CartCustomer) => {
    onSelect(customer)
    onClose()
  }

  return (
    <Modal open onClose={onClose} title="Select Customer" width="lg">
      <div className="pos-picker__bar">
        <SearchBar value={typed} onChange={setTyped} placeholder="Search by name, code, or phone..." />
        <Button variant="primary" icon={<UserPlus aria-hidden="true" size={16} />} onClick={() => { setCreating(true) }}>
          Create New Customer
        </Button>
      </div>
      {customers === null && !failed && <LoadingSpinner message="Loading customers..." />}
      {failed && <StateMessage kind="failed" title="Failed to load customers" />}
      {customers !== null && found.length === 0 && (
        <StateMessage kind="empty" title={customers.length === 0 ? 'No customers available' : 'No customers found'}>
          <p>Try adjusting your search terms or create a new customer</p>
        </StateMessage>
      )}
      {found.length > 0 && (
        <ul className="pos-picker__list" onScroll={onScroll} aria-label="Customers">
          {found.slice(0, count).map((customer) => (
            <li key={String(customer.id)}>
              <button type="button" className="pos-picker__item" onClick={() => { choose(customer) }}>
                <bdi className="pos-picker__name">{customer.displayName || customer.name}</bdi>
                <span className="pos-muted"><JoinedTexts texts={[customer.code, customer.mobileNo]} /></span>
                <span className="pos-badges">
                  {customer.isHotelGuest === true && <Badge tone="brand">Hotel guest{customer.roomId ? ` · Room ${String(customer.roomId)}` : ''}</Badge>}
                  {customer.hasCredit === true && <Badge tone="info">Credit {money(customer.creditLeft ?? 0)}</Badge>}
                  {customer.isTaxExempt === true && <Badge tone="info">Tax Exempt</Badge>}
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
      <CustomerFormDialog
        open={creating}
        onClose={() => { setCreating(false) }}
        createCustomer={createCustomer}
        onCreated={(customer) => {
          setCreating(false)
          setCustomers((list) => [customer, ...(list ?? [])])
          choose(customer)
        }}
      />
    </Modal>
  )
}
