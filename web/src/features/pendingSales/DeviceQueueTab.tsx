import { useState } from 'react'
import { RefreshCw } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Badge, type Tone } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dateTimeText } from '../../shared/dates/dateTimeText.ts'
import type { OfflineSaleRecord } from '../../shared/offlineSales/offlineSaleRecord.ts'
import type { PendingSalesPorts } from './pendingSalesPorts.ts'
import type { useDeviceQueue } from './pendingSalesQueries.ts'
import { isFailedRecord, localCashier, localStatusText, syncAllText } from './pendingSalesRows.ts'

export const DeviceLoadFailedText = 'Device sales could not be checked. Keep application data intact and try refreshing.'
export const OwnershipQuestion = 'Confirm this sale belongs to the business and outlet currently selected. Incorrect ownership can put the sale in the wrong accounts.'

const StatusTones: Readonly<Record<string, Tone>> = { queued: 'info', syncing: 'brand', failed: 'danger', conflict: 'warning' }
const statusBadge = (status: string) => <Badge tone={StatusTones[status] ?? 'info'}>{localStatusText(status)}</Badge>

function itemCount(record: OfflineSaleRecord): number {
  const items = record.meta.items
  if (typeof items === 'number') return items
  return Array.isArray(record.requestPayload.items) ? record.requestPayload.items.length : 0
}

export function DeviceQueueTab({ ports, queue }: { ports: PendingSalesPorts; queue: ReturnType<typeof useDeviceQueue> }) {
  const records = queue.data ?? null
  const failed = queue.isError
  const load = async (): Promise<void> => {
    await queue.refetch()
  }
  const [syncing, setSyncing] = useState(false)
  const [synced, setSynced] = useState<ReturnType<typeof syncAllText> | null>(null)
  const [open, setOpen] = useState<OfflineSaleRecord | null>(null)
  const rows = records ?? []

  const syncAll = async (): Promise<void> => {
    setSyncing(true)
    setSynced(null)
    try {
      setSynced(syncAllText(await ports.syncAll()))
    } catch (error) {
      console.error('PendingSales: Sync All failed', error)
      setSynced({ tone: 'warning', text: describeError(error, 'The sales could not be uploaded. They stay on this device.') })
    } finally {
      setSyncing(false)
      await load()
    }
  }

  const columns: DataColumn<OfflineSaleRecord>[] = [
    { key: 'receipt', header: 'Receipt / ID', render: (record) => <strong className="pending-sales__receipt">{record.offlineReceiptNo || record.id}</strong> },
    { key: 'date', header: 'Date', render: (record) => dateTimeText(record.timestamp) },
    {
      key: 'cashier',
      header: 'Cashier / device',
      render: (record) => {
        const { cashier, device } = localCashier(record)
        return (
          <span className="pending-sales__stacked">
            {cashier}
            <span>{device}</span>
          </span>
        )
      },
    },
    { key: 'attempts', header: 'Attempts', className: 'num', render: (record) => record.syncAttempts || 0 },
    { key: 'status', header: 'Status', render: (record) => statusBadge(record.status) },
    { key: 'source', header: 'Source', render: () => 'Device' },
  ]

  return (
    <>
      <DataPage.Stats
        stats={[
          { key: 'device', label: 'On this device', value: failed ? 'Unavailable' : rows.length },
          { key: 'failed', label: 'Failed', value: failed ? 'Unavailable' : rows.filter(isFailedRecord).length },
        ]}
      />
      <div className="pending-sales__tools">
        <Button icon={<RefreshCw aria-hidden="true" size={16} />} onClick={() => void load()}>
          Refresh
        </Button>
        <LoadingButton loading={syncing} loadingText="Syncing..." disabled={rows.length === 0} onClick={() => void syncAll()}>
          Sync All
        </LoadingButton>
      </div>
      {synced && (
        <Alert tone={synced.tone}>
          {synced.text}
        </Alert>
      )}
      {failed ? (
        <Alert tone="danger" title="Unable to load this queue">
          {DeviceLoadFailedText}
        </Alert>
      ) : (
        <DataPage.Table
          columns={columns}
          rows={rows}
          isLoading={records === null}
          getRowKey={(record) => record.id}
          onRowClick={setOpen}
          emptyTitle="No pending sales on this device"
          emptyDescription="There are no sales awaiting upload from this device."
        />
      )}
      {open && (
        <OfflineSaleDialog
          record={open}
          ports={ports}
          onDone={() => {
            setOpen(null)
            void load()
          }}
          onClose={() => {
            setOpen(null)
          }}
        />
      )}
    </>
  )
}

function OfflineSaleDialog({ record, ports, onDone, onClose }: { record: OfflineSaleRecord; ports: PendingSalesPorts; onDone: () => void; onClose: () => void }) {
  const [retrying, setRetrying] = useState(false)
  const [asking, setAsking] = useState(false)
  const [error, setError] = useState('')
  const retryable = record.status === 'queued' || record.status === 'failed' || record.status === 'conflict'

  const retry = async (owned: OfflineSaleRecord): Promise<void> => {
    setRetrying(true)
    setError('')
    try {
      const ready = owned.status === 'failed' || owned.status === 'conflict' ? await ports.requeue(owned) : owned
      const result = await ports.syncSale(ready)
      if (!result.success) throw new Error(result.error || 'Sale remains on this device. Retry failed.')
      onDone()
    } catch (failure) {
      setError(describeError(failure, 'Retry failed'))
    } finally {
      setRetrying(false)
    }
  }

  const confirmOwner = async (): Promise<void> => {
    setAsking(false)
    try {
      await retry(await ports.confirmLegacyOwnership(record))
    } catch (failure) {
      setError(describeError(failure, 'Retry failed'))
    }
  }

  const customer = record.meta.customerName
  return (
    <>
      <Modal open={!asking} onClose={onClose} title="Offline Sale" width="md" closable={!retrying} closeOnBackdrop={!retrying}>
        <dl className="pending-sales__details">
          <dt>Receipt Number</dt>
          <dd>{record.offlineReceiptNo || record.id}</dd>
          <dt>Status</dt>
          <dd>{statusBadge(record.status)}</dd>
        </dl>
        <h3 className="pending-sales__section">Sale Details</h3>
        <dl className="pending-sales__details">
          <dt>Date</dt>
          <dd>{dateTimeText(record.timestamp)}</dd>
          <dt>Items</dt>
          <dd>{itemCount(record)}</dd>
          <dt>Sync Attempts</dt>
          <dd>{record.syncAttempts || 0}</dd>
          {typeof customer === 'string' && customer !== '' && (
            <>
              <dt>Customer</dt>
              <dd>{customer}</dd>
            </>
          )}
        </dl>
        {record.lastError && (
          <Alert tone="warning" title="Last Sync Error">
            {record.lastError}
          </Alert>
        )}
        {error !== '' && <Alert tone="danger">{error}</Alert>}
        {retryable && (
          <div className="pending-sales__actions">
            <LoadingButton
              loading={retrying}
              loadingText="Retrying..."
              onClick={() => {
                if (record.owner) void retry(record)
                else setAsking(true)
              }}
            >
              Retry Now
            </LoadingButton>
          </div>
        )}
      </Modal>
      <ConfirmDialog
        open={asking}
        title="Confirm sale ownership"
        message={OwnershipQuestion}
        confirmLabel="Confirm"
        variant="primary"
        onClose={() => {
          setAsking(false)
        }}
        onConfirm={() => void confirmOwner()}
      />
    </>
  )
}
