import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Select } from '../../kit/Field.tsx'
import { storeName } from '../../shared/stores/storeList.ts'
import type { TransferDraft } from './transferDraft.ts'
import { useAllStores } from './transferQueries.ts'

interface Props {
  draft: TransferDraft
  onChange: (update: (held: TransferDraft) => TransferDraft) => void
  onContinue: () => void
}

// Where the stock leaves from, and when.
export function SetupStep({ draft, onChange, onContinue }: Props) {
  const stores = useAllStores()
  const choose = (id: string) => {
    const store = (stores.data ?? []).find((entry) => String(entry.id) === id)
    onChange((held) => {
      const sourceStore = store ? { id: Number(store.id), name: storeName(store) } : null
      // Another source empties the lines: their stock figures were for the old one.
      return sourceStore?.id === held.sourceStore?.id ? held : { ...held, sourceStore, items: [] }
    })
  }
  return (
    <section aria-label="Setup" className="transfer-wizard">
      <p>Select the source store that stock will be transferred from.</p>
      {stores.isError && <Alert action={<Button size="sm" onClick={() => void stores.refetch()}>Try again</Button>}>Failed to load stores. Please try again.</Alert>}
      <div className="transfer-filters">
        <label className="kit-field transfer-filter">
          <span className="kit-field__label">Source Store</span>
          <Select value={draft.sourceStore === null ? '' : String(draft.sourceStore.id)} onChange={(event) => { choose(event.target.value) }}>
            <option value="">Choose a store</option>
            {(stores.data ?? []).map((store) => (
              <option key={String(store.id)} value={String(store.id)}>{storeName(store)}</option>
            ))}
          </Select>
        </label>
        <label className="kit-field transfer-filter">
          <span className="kit-field__label">Transfer Date</span>
          <input className="kit-input" type="date" value={draft.transferDate} onChange={(event) => { const transferDate = event.target.value; onChange((held) => ({ ...held, transferDate })) }} />
        </label>
      </div>
      <p className="transfer-actions">
        <Button variant="primary" disabled={draft.sourceStore === null || draft.transferDate === ''} onClick={onContinue}>Continue</Button>
      </p>
    </section>
  )
}
