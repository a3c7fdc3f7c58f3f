import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Plus } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { NewSupplierDialog } from '../NewSupplierDialog.tsx'
import { useSuppliers } from '../refunds/refundQueries.ts'
import { storeIdOf, type PurchaseDraft } from '../drafts/purchaseDraft.ts'
import { storeChoice } from './wizardStores.ts'
import { StoreQueries } from '../../../shared/stores/storeQueries.ts'

const TransferModes = [
  { value: 'none', label: 'No Transfer', help: 'Receive to selected store only.' },
  { value: 'same-outlet', label: 'Transfer within Outlet', help: 'Choose outlet stores.' },
  { value: 'any', label: 'Transfer Any Store', help: 'Choose any available store.' },
] as const

interface Props {
  draft: PurchaseDraft
  locked: boolean
  change: (update: (held: PurchaseDraft) => PurchaseDraft) => void
  onContinue: () => void
  savePending: () => void
  saving: boolean
  holdsWork: boolean
}

// Where the stock is received, from whom, when, and whether part of it goes on.
export function SetupStep({ draft, locked, change, onContinue, savePending, saving, holdsWork }: Props) {
  const stores = useQuery(StoreQueries.all())
  const suppliers = useSuppliers()
  const [adding, setAdding] = useState(false)
  // A supplier just created may not be in the list yet: it stays shown as chosen.
  const listed = suppliers.data ?? []
  const known = draft.supplierId !== null && !listed.some((supplier) => supplier.id === draft.supplierId) ? [...listed, { id: draft.supplierId, fullName: draft.supplierName }] : listed
  // The supplier is found by name; the one chosen stays listed whatever is typed.
  const [supplierSearch, setSupplierSearch] = useState('')
  const needle = supplierSearch.trim().toLowerCase()
  const choices = known.filter((supplier) => supplier.id === draft.supplierId || supplier.fullName.toLowerCase().includes(needle))
  const storeId = storeIdOf(draft.selectedStore)
  const ready = storeId !== null && draft.supplierId !== null && draft.supplyDate !== ''
  return (
    <Card title="Setup">
      <p className="muted">Configure where stock will be received and whether it should be allocated to other stores.</p>
      <div className="purchase-setup__fields">
        <div className="purchase-setup__supplier">
        <Field label="Search supplier">
          {({ id }) => <Input id={id} type="search" placeholder="Type a supplier's name" disabled={locked} value={supplierSearch} onChange={(event) => { setSupplierSearch(event.target.value) }} />}
        </Field>
        <Field label="Supplier">
          {({ id }) => (
            <Select
              id={id}
              value={draft.supplierId === null ? '' : String(draft.supplierId)}
              disabled={locked}
              onChange={(event) => {
                const chosen = choices.find((supplier) => String(supplier.id) === event.target.value)
                change((held) => ({ ...held, supplierId: chosen?.id ?? null, supplierName: chosen?.fullName ?? '' }))
              }}
            >
              <option value="">-- Select Supplier --</option>
              {choices.map((supplier) => (
                <option key={supplier.id} value={supplier.id}>{supplier.fullName}</option>
              ))}
            </Select>
          )}
        </Field>
        <Button size="sm" variant="ghost" icon={<Plus aria-hidden="true" size={14} />} disabled={locked} onClick={() => { setAdding(true) }}>Add new supplier</Button>
        </div>
        <Field label="Supply Date">
          {({ id }) => <Input id={id} type="datetime-local" disabled={locked} value={draft.supplyDate.slice(0, 16)} onChange={(event) => { change((held) => ({ ...held, supplyDate: event.target.value })) }} />}
        </Field>
        <Field label="Receiving Store" error={stores.isError ? 'Failed to load stores. Please try again.' : undefined}>
          {({ id }) => (
            <Select
              id={id}
              disabled={locked}
              value={storeId === null ? '' : String(storeId)}
              onChange={(event) => {
                const chosen = (stores.data ?? []).find((store) => String(store.id) === event.target.value)
                // Another store empties the lines: their stock and destinations were of the first.
                change((held) => ({ ...held, selectedStore: chosen ? storeChoice(chosen) : null, items: storeIdOf(held.selectedStore) === Number(chosen?.id) ? held.items : [] }))
              }}
            >
              <option value="">-- Select Store --</option>
              {(stores.data ?? []).map((store) => (
                <option key={store.id} value={store.id}>{storeChoice(store).name}</option>
              ))}
            </Select>
          )}
        </Field>
      </div>
      <fieldset className="purchase-wizard__modes" disabled={locked}>
        <legend>Transfer Mode</legend>
        {TransferModes.map((mode) => (
          <label key={mode.value} className="purchase-wizard__mode">
            <input type="radio" name="transfer-mode" checked={draft.transferMode === mode.value} onChange={() => { change((held) => ({ ...held, transferMode: mode.value })) }} />
            <span>
              <strong>{mode.label}</strong>
              <span className="muted"> {mode.help}</span>
            </span>
          </label>
        ))}
      </fieldset>
      <div className="purchase-setup__actions">
        <Button busy={saving} busyText="Saving…" disabled={locked || !holdsWork} onClick={savePending}>Save Pending</Button>
        <Button variant="primary" disabled={!ready} onClick={onContinue}>Continue</Button>
      </div>
      {adding && (
        <NewSupplierDialog
          onClose={() => { setAdding(false) }}
          onChosen={(supplierId, supplierName) => { change((held) => ({ ...held, supplierId, supplierName })) }}
        />
      )}
    </Card>
  )
}
