import { useState } from 'react'
import { RefreshCw } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dateTimeText } from '../../shared/dates/dateTimeText.ts'
import type { PendingSalesPorts } from './pendingSalesPorts.ts'
import type { useServerQueue } from './pendingSalesQueries.ts'
import { filterServer, filterSummary, lastErrorText, retryPolicyText, serverAttempts, serverDate, serverReceipt, type ServerEntry, type ServerFilters } from './pendingSalesRows.ts'


const keyOf = (entry: ServerEntry): string => JSON.stringify([entry.id, entry.salesId, entry.receiptNumber])

export function ServerQueueTab({
  ports,
  queue,
  filters,
  onClearFilters,
}: {
  ports: PendingSalesPorts
  queue: ReturnType<typeof useServerQueue>
  filters: ServerFilters
  onClearFilters: () => void
}) {
  const entries = queue.query.data ?? (queue.query.isError ? [] : null)
  const error = queue.query.isError ? describeError(queue.query.error, 'Failed to load backend queue') : null
  const load = queue.refresh
  const [openKey, setOpenKey] = useState<string | null>(null)
  const all = entries ?? []
  const rows = filterServer(all, filters)
  const summary = filterSummary(all, filters)
  const open = openKey === null ? null : (all.find((entry) => keyOf(entry) === openKey) ?? null)

  const columns: DataColumn<ServerEntry>[] = [
    { key: 'receipt', header: 'Receipt / ID', render: (entry) => <strong className="pending-sales__receipt">{serverReceipt(entry)}</strong> },
    { key: 'date', header: 'Date', render: serverDate },
    {
      key: 'cashier',
      header: 'Cashier / device',
      render: (entry) => (
        <span className="pending-sales__stacked">
          {typeof entry.capturedBy === 'string' && entry.capturedBy !== '' ? entry.capturedBy : 'Unknown'}
          <span>{typeof entry.device === 'string' && entry.device !== '' ? entry.device : 'Unknown device'}</span>
        </span>
      ),
    },
    { key: 'attempts', header: 'Attempts', className: 'num', render: serverAttempts },
    { key: 'lastAttempt', header: 'Last attempt', render: (entry) => dateTimeText(entry.lastAttemptAt) },
    { key: 'retry', header: 'Retry status', render: retryPolicyText },
    { key: 'lastError', header: 'Last error', render: lastErrorText },
    { key: 'status', header: 'Status', render: () => <Badge tone="warning">Parked</Badge> },
    { key: 'source', header: 'Source', render: () => 'Backend' },
  ]

  return (
    <>
      <DataPage.Stats
        stats={[
          { key: 'server', label: 'On the server', value: rows.length },
          { key: 'errors', label: 'With errors', value: rows.filter((entry) => typeof entry.lastError === 'string' && entry.lastError !== '').length },
        ]}
      />
      <div className="pending-sales__tools">
        {summary !== null && (
          <p className="pending-sales__summary">
            {summary}
            <Button size="sm" variant="ghost" onClick={onClearFilters}>
              Clear filters
            </Button>
          </p>
        )}
        <Button icon={<RefreshCw aria-hidden="true" size={16} />} onClick={() => void load()}>
          Refresh
        </Button>
      </div>
      {error !== null ? (
        <Alert tone="danger" title="Unable to load this queue">
          {error}
        </Alert>
      ) : (
        <DataPage.Table
          columns={columns}
          rows={rows}
          isLoading={entries === null}
          getRowKey={keyOf}
          onRowClick={(entry) => {
            setOpenKey(keyOf(entry))
          }}
          emptyTitle="No server-held sales in this view"
          emptyDescription="No server-held sales match the current view."
        />
      )}
      {open && (
        <ServerSaleDialog
          entry={open}
          ports={ports}
          reload={load}
          onClose={() => {
            setOpenKey(null)
          }}
        />
      )}
    </>
  )
}

function ServerSaleDialog({ entry, ports, reload, onClose }: { entry: ServerEntry; ports: PendingSalesPorts; reload: () => Promise<void>; onClose: () => void }) {
  const [retrying, setRetrying] = useState(false)
  const [error, setError] = useState('')
  const retry = async (): Promise<void> => {
    setRetrying(true)
    setError('')
    try {
      await ports.retryServer(entry.id as string | number)
    } catch (failure) {
      setError(describeError(failure, 'Retry failed'))
    } finally {
      await reload()
      setRetrying(false)
    }
  }
  const policy = retryPolicyText(entry)
  return (
    <Modal open onClose={onClose} title="Queued Sale — Backend" width="md" closable={!retrying} closeOnBackdrop={!retrying}>
      <dl className="pending-sales__details">
        <dt>Receipt / Sales ID</dt>
        <dd>{serverReceipt(entry)}</dd>
        <dt>Location</dt>
        <dd>Backend queue</dd>
      </dl>
      <h3 className="pending-sales__section">Queue Details</h3>
      <dl className="pending-sales__details">
        <dt>Sales ID</dt>
        <dd>{typeof entry.salesId === 'string' || typeof entry.salesId === 'number' ? entry.salesId : '—'}</dd>
        <dt>Captured</dt>
        <dd>{dateTimeText(entry.capturedAt)}</dd>
        <dt>Created</dt>
        <dd>{dateTimeText(entry.createdAt)}</dd>
        <dt>Last Attempt</dt>
        <dd>{dateTimeText(entry.lastAttemptAt)}</dd>
        <dt>Attempts</dt>
        <dd>{serverAttempts(entry)}</dd>
        <dt>Automatic retry</dt>
        <dd>{policy}</dd>
        {entry.nextAutomaticRetryAt !== undefined && entry.nextAutomaticRetryAt !== null && (
          <>
            <dt>Next eligible attempt</dt>
            <dd>{dateTimeText(entry.nextAutomaticRetryAt)}</dd>
          </>
        )}
      </dl>
      {typeof entry.lastError === 'string' && entry.lastError !== '' && (
        <Alert tone="warning" title={policy}>
          {entry.lastError}
        </Alert>
      )}
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      <div className="pending-sales__actions">
        <LoadingButton loading={retrying} loadingText="Retrying..." onClick={() => void retry()}>
          Retry Now
        </LoadingButton>
      </div>
    </Modal>
  )
}
