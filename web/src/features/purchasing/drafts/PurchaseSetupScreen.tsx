import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { X } from 'lucide-react'
import { useNavigate } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { Field, Input, Select } from '../../../kit/Field.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { plural } from '../../../shared/format/formatters.ts'
import { LeaveDraftDialog } from '../../../shared/stockDrafts/LeaveDraftDialog.tsx'
import { storeKeys } from '../../../shared/stores/keys.ts'
import { fetchAllStores, storesOf, type SalesStore } from '../../../shared/stores/storeList.ts'
import { useSuppliers } from '../refunds/refundQueries.ts'
import { storeIdOf } from './purchaseDraft.ts'
import { usePurchaseDraft } from './usePurchaseDraft.ts'

const nameOf = (store: SalesStore): string => [store.name, store.description, store.storeName].find((name): name is string => typeof name === 'string' && name !== '') ?? `Store ${String(store.id)}`

// The purchase under way: its receiving store, supplier and supply date, kept
// as a draft on this device and parked on the service with "Save Pending".
export function PurchaseSetupScreen({ backTo }: { backTo: string }) {
  const navigate = useNavigate()
  const purchase = usePurchaseDraft()
  const { draft, change, saver } = purchase
  const stores = useQuery({ queryKey: storeKeys.list('all'), queryFn: async () => storesOf(await fetchAllStores()), retry: false })
  const suppliers = useSuppliers()
  const [leaving, setLeaving] = useState(false)
  const leave = () => { navigate(backTo) }
  const close = () => {
    if (purchase.holdsWork) setLeaving(true)
    else leave()
  }
  const storeId = storeIdOf(draft.selectedStore)
  return (
    <div className="purchase-setup">
      <PageHeader
        title="New Purchase"
        subtitle="Record stock received from a supplier."
        tools={<IconButton label="Close" variant="ghost" icon={<X aria-hidden="true" size={18} />} onClick={close} />}
      />
      {saver.notice && <Alert tone="success">{saver.notice}</Alert>}
      {saver.problem && !leaving && <Alert>{saver.problem}</Alert>}
      <Card title="Setup">
        <div className="purchase-setup__fields">
          <Field label="Receiving store">
            {({ id }) => (
              <Select
                id={id}
                value={storeId === null ? '' : String(storeId)}
                onChange={(event) => {
                  const chosen = (stores.data ?? []).find((store) => String(store.id) === event.target.value)
                  change((held) => ({ ...held, selectedStore: chosen ? { id: chosen.id, name: nameOf(chosen), outletId: (chosen.outletId as number | undefined) ?? null } : null }))
                }}
              >
                <option value="">{stores.isError ? 'Failed to load stores.' : '-- Select Store --'}</option>
                {(stores.data ?? []).map((store) => (
                  <option key={store.id} value={store.id}>{nameOf(store)}</option>
                ))}
              </Select>
            )}
          </Field>
          <Field label="Supplier">
            {({ id }) => (
              <Select
                id={id}
                value={draft.supplierId === null ? '' : String(draft.supplierId)}
                onChange={(event) => {
                  const chosen = suppliers.data?.find((supplier) => String(supplier.id) === event.target.value)
                  change((held) => ({ ...held, supplierId: chosen?.id ?? null, supplierName: chosen?.fullName ?? '' }))
                }}
              >
                <option value="">-- Select Supplier --</option>
                {(suppliers.data ?? []).map((supplier) => (
                  <option key={supplier.id} value={supplier.id}>{supplier.fullName}</option>
                ))}
              </Select>
            )}
          </Field>
          <Field label="Supply date">
            {({ id }) => (
              <Input id={id} type="datetime-local" value={draft.supplyDate.slice(0, 16)} onChange={(event) => { change((held) => ({ ...held, supplyDate: event.target.value })) }} />
            )}
          </Field>
        </div>
        <p className="muted">{plural(draft.items.length, 'line')} in this purchase.</p>
        <div className="purchase-setup__actions">
          <Button busy={saver.saving} busyText="Saving…" disabled={!purchase.holdsWork} onClick={() => void purchase.savePending()}>
            Save Pending
          </Button>
        </div>
      </Card>
      <LeaveDraftDialog
        open={leaving}
        noun="Purchase"
        busy={saver.saving}
        problem={saver.problem}
        onKeep={() => { setLeaving(false); saver.dismiss() }}
        onSave={() => void purchase.saveAndLeave().then((saved) => { if (saved) leave() })}
        onDiscard={() => void purchase.discard().then(leave)}
      />
    </div>
  )
}
