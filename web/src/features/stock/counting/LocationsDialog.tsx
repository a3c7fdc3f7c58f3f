import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { InventoryOperationsService as Operations } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { rowIdentity, rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import { countKeys } from '../queryKeys.ts'
import { CountQueries } from './countQueries.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface Props {
  sessionId: number
  storeId: number
  store: string
  onClose: () => void
}

// A location row names the location itself, not its store.
const locationName = (row: OperationRow): string => (typeof row.description === 'string' && row.description !== '' ? row.description : rowLabel(row))

// The store's locations that counters choose from, added and removed here.
export function LocationsDialog({ sessionId, storeId, store, onClose }: Props) {
  const client = useQueryClient()
  const key = countKeys.storeLocations(storeId)
  const locations = useQuery(CountQueries.storeLocations(storeId))
  const [name, setName] = useState('')
  const [problem, setProblem] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const [removing, setRemoving] = useState<OperationRow | null>(null)

  const change = async (call: () => Promise<unknown>, failure: string): Promise<boolean> => {
    setBusy(true)
    setProblem(null)
    try {
      await call()
      await Promise.all([client.invalidateQueries({ queryKey: key }), client.invalidateQueries({ queryKey: countKeys.locations(sessionId) })])
      return true
    } catch (error) {
      setProblem(describeError(error, failure))
      return false
    } finally {
      setBusy(false)
    }
  }
  const add = () => {
    const description = name.trim()
    if (description === '') {
      setProblem('Enter a location name.')
      return
    }
    void change(() => Operations.saveLocation({ description, storeId, locationGroupId: null }), 'Unable to save this location.').then((saved) => {
      if (saved) setName('')
    })
  }
  const remove = (row: OperationRow) => {
    setRemoving(null)
    void change(() => Operations.deleteLocation(rowIdentity(row)), 'Unable to remove this location.')
  }

  return (
    <Modal open onClose={() => { if (!busy) onClose() }} title="Set up locations" width="md" closable={!busy}>
      <p>{`Add the locations counters can choose for ${store || 'this store'}.`}</p>
      {problem && <Alert>{problem}</Alert>}
      {locations.isError ? (
        <Alert>{describeError(locations.error, 'Unable to load locations.')}</Alert>
      ) : (
        <ul className="count-results" aria-label="Locations">
          {(locations.data ?? []).map((row) => (
            <li key={rowIdentity(row)} className="count-entry__actions">
              <bdi>{locationName(row)}</bdi>
              <Button size="sm" variant="danger" disabled={busy} aria-label={`Remove ${isolatedText(locationName(row))}`} onClick={() => { setRemoving(row) }}>Remove</Button>
            </li>
          ))}
        </ul>
      )}
      <TextField label="Location name" maxLength={50} value={name} onChange={(event) => { setName(event.target.value) }} />
      <Button variant="primary" busy={busy} onClick={add}>Add location</Button>
      <ConfirmDialog
        open={removing !== null}
        onClose={() => { setRemoving(null) }}
        onConfirm={() => { if (removing) remove(removing) }}
        variant="danger"
        title="Remove location"
        message={removing ? `Remove "${locationName(removing)}"? Counters will no longer be able to select this location.` : ''}
        confirmLabel="Remove"
      />
    </Modal>
  )
}
