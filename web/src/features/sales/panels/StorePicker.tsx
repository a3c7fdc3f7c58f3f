import { useEffect, useMemo, useState } from 'react'
import { Store } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { ApprovalActionType, ApprovalDialog } from '../../../shared/approvals/index.ts'
import type { SalesStore } from '../salesModel.ts'
import { PanelDialog } from './PanelDialog.tsx'
import { offeredStores, preselectedStore, storeName, type OutletIdentity } from '../../../shared/stores/storeList.ts'
import { useShops } from '../../../shared/stores/storeQueries.ts'

interface StorePickerProps {
  open: boolean
  onClose: () => void
  // The chosen store, once any approval it needs was given.
  onSelect: (store: SalesStore) => void
  current: SalesStore | null
  outlet: OutletIdentity
  isAdmin: boolean
}

export const NoStoresText = 'No stores available for sales. Please contact administrator.'
export const StoresFailedText = 'Failed to load stores. Please try again.'

export function StoreSelectorModal(props: StorePickerProps) {
  return props.open ? <OpenStorePicker {...props} /> : null
}

function OpenStorePicker({ onClose, onSelect, current, outlet, isAdmin }: StorePickerProps) {
  const stores = useShops()
  const offered = useMemo(() => (stores.data ? offeredStores(stores.data, outlet) : null), [stores.data, outlet])
  const [picked, setPicked] = useState<SalesStore | null>(null)
  const [error, setError] = useState<string | null>(null)
  const [approving, setApproving] = useState<SalesStore | null>(null)
  useEffect(() => {
    if (offered?.fellBack) console.warn('StoreSelectorModal: no store matches the current outlet; offering every store that allows sales')
  }, [offered])
  const chosen = picked ?? (offered ? preselectedStore(offered.stores, current) : null)

  const confirm = () => {
    if (!chosen) {
      setError('Please select a store')
      return
    }
    const switching = current !== null && String(current.id) !== String(chosen.id)
    if (!switching || isAdmin) {
      onSelect(chosen)
      onClose()
      return
    }
    setApproving(chosen)
  }

  return (
    <PanelDialog title="Select Store" width="md" actionLabel="Confirm Selection" onAction={confirm} actionDisabled={!offered || offered.stores.length === 0} onClose={onClose}>
      <p className="pos-muted">Choose a store to start selling</p>
      {stores.isPending && <LoadingSpinner message="Loading stores..." />}
      {stores.isError && (
        <StateMessage kind="failed" title={StoresFailedText} action={<Button onClick={() => { void stores.refetch() }}>Retry</Button>} />
      )}
      {offered?.stores.length === 0 && <StateMessage kind="empty" title={NoStoresText} />}
      {offered && offered.stores.length > 0 && (
        <div className="pos-choices" role="radiogroup" aria-label="Stores">
          {offered.stores.map((store) => (
            <button
              key={String(store.id)}
              type="button"
              role="radio"
              aria-checked={chosen !== null && String(chosen.id) === String(store.id)}
              className="pos-choice"
              onClick={() => {
                setPicked(store)
                setError(null)
              }}
            >
              <Store aria-hidden="true" size={18} />
              <bdi>{storeName(store)}</bdi>
            </button>
          ))}
        </div>
      )}
      {error && <Alert tone="warning">{error}</Alert>}
      <ApprovalDialog
        isOpen={approving !== null}
        actionType={ApprovalActionType.storeSwitch}
        payload={approving ? { storeId: approving.id, storeName: storeName(approving) } : null}
        onApproved={() => {
          if (approving) onSelect(approving)
          setApproving(null)
          onClose()
        }}
        onRejected={() => { setApproving(null) }}
        onClose={() => { setApproving(null) }}
      />
    </PanelDialog>
  )
}
