import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { assetFailureText, FixedAssetService, type Choice } from './assetService.ts'
import { AssetQueries } from './assetQueries.ts'
import { JoinedTexts } from '../../kit/JoinedTexts.tsx'

export function AssetDetailsDialog({ assetId, onClose }: { assetId: number; onClose: () => void }) {
  const asset = useQuery(AssetQueries.asset(assetId))
  const data = asset.data
  return (
    <Modal open onClose={onClose} width="lg" title={data ? <JoinedTexts texts={[data.tagNo, data.description]} /> : 'Asset details'}>
      {asset.isError && <Alert tone="danger">{assetFailureText(asset.error)}</Alert>}
      {data && (
        <>
          <dl className="asset-details">
            {[
              ['Status', data.status],
              ['Category', data.category],
              ['Supplier', data.supplier],
              ['Current value', data.currentValue.toFixed(2)],
              ['Asset account', data.assetAccount],
              ['Depreciation account', data.depreciationAccount],
            ].map(([term, value]) => (
              <div key={term}>
                <dt>{term}</dt>
                <dd>{value}</dd>
              </div>
            ))}
          </dl>
          {data.approved && (
            <p>
              Approved by {data.approvedBy} on {data.approvedOn.slice(0, 10)}
            </p>
          )}
          <h3>Depreciation schedule</h3>
          <Table label="Depreciation schedule">
            <TableHead titles={['Date', 'Amount', 'Status']} />
            <tbody>
              {data.schedule.map((entry) => (
                <tr key={entry.id}>
                  <td>{entry.date.slice(0, 10)}</td>
                  <td className="num">{entry.amount.toFixed(2)}</td>
                  <td>{entry.journalId ? 'Posted' : 'Scheduled'}</td>
                </tr>
              ))}
            </tbody>
          </Table>
        </>
      )}
    </Modal>
  )
}

export function CategoryDialog({ category, onClose, onSaved }: { category: Choice; onClose: () => void; onSaved: () => void }) {
  const [description, setDescription] = useState(category.description)
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState('')
  const save = async (): Promise<void> => {
    const text = description.trim()
    if (busy || text === '') return
    setBusy(true)
    setError('')
    try {
      if (category.id === 0) await FixedAssetService.createCategory(text)
      else await FixedAssetService.updateCategory(category.id, text)
      onSaved()
    } catch (failure) {
      setError(assetFailureText(failure))
    } finally {
      setBusy(false)
    }
  }
  return (
    <Modal
      open
      onClose={onClose}
      closable={!busy}
      title={category.id === 0 ? 'Add category' : 'Edit category'}
      footer={
        <>
          <Button onClick={onClose} disabled={busy}>
            Cancel
          </Button>
          <LoadingButton loading={busy} loadingText="Saving…" onClick={() => void save()}>
            Save
          </LoadingButton>
        </>
      }
    >
      <TextField label="Category" value={description} maxLength={250} onChange={(event) => { setDescription(event.target.value); }} />
      {error !== '' && <Alert tone="danger">{error}</Alert>}
    </Modal>
  )
}
