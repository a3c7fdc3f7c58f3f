import { useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { MoreVertical } from 'lucide-react'
import { useQueryClient } from '@tanstack/react-query'
import { Button, IconButton } from '../../kit/Button.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations, InventoryWrites } from '../../shared/inventoryOperations/inventoryOperationsService.ts'
import { InventoryPageFrame } from '../../shared/inventoryOperations/InventoryPageFrame.tsx'
import { readNumber, type OperationRow } from '../../shared/inventoryOperations/operationReplies.ts'
import { settledReadBack } from './requisitionReadBacks.ts'
import { quantityCell, rowIdentity, toggled } from '../../shared/inventoryOperations/rowRules.ts'
import { SelectableTable } from '../../shared/inventoryOperations/SelectableTable.tsx'
import { useInventoryPage, type StatusLine } from '../../shared/inventoryOperations/useInventoryPage.ts'
import { requisitionKeys } from './queryKeys.ts'
import { requisitions, settleStockMove } from './transferQueries.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

const Texts = {
  fulfilled: 'Selected requisitions fulfilled.',
  rejected: 'Selected requisitions rejected.',
  oneFulfilled: 'Requisition fulfilled as a stock transfer.',
  oneRejected: 'Requisition rejected.',
} as const

const text = (...values: unknown[]): string => {
  const found = values.find((value): value is string | number => (typeof value === 'string' && value !== '') || typeof value === 'number')
  return found === undefined ? '' : String(found)
}

const columns = [
  { key: 'product', header: 'Product', cell: (row: OperationRow) => <>{text(row.description)}<span className="muted"> · {text(row.code) || 'No code'}</span></> },
  { key: 'requested', header: 'Requested', className: 'num', cell: (row: OperationRow) => quantityCell(row.quantity, row.requestedQuantity) },
  { key: 'route', header: 'Route', cell: (row: OperationRow) => `${text(row.fromStore, row.fromStoreName) || '—'} → ${text(row.toStore, row.toStoreName) || '—'}` },
  { key: 'available', header: 'Available', className: 'num', cell: (row: OperationRow) => quantityCell(row.available) },
  { key: 'status', header: 'Status', cell: () => <Badge tone="warning">Pending</Badge> },
]

interface Fulfilment {
  ids: number[]
  // One row's menu or the selection: only the words of the outcome differ.
  one: boolean
}

// The pending requisitions: fulfilled as transfers (which moves stock) or
// rejected, several at once or one from its menu; either is read back after
// no answer before anything goes again.
export function RequisitionsScreen({ canMove, newPath, backTo }: { canMove: boolean; newPath: string; backTo: string }) {
  const navigate = useNavigate()
  const client = useQueryClient()
  const page = useInventoryPage(requisitions())
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set())
  const [outcome, setOutcome] = useState<StatusLine | null>(null)
  const reload = () => Promise.all([client.refetchQueries({ queryKey: requisitionKeys.lists() }, { throwOnError: true }), settleStockMove(client)])
  const fulfil = useWrite<Fulfilment, unknown>({
    endpoint: InventoryWrites.post,
    kind: 'requisition-fulfilment',
    scope: 'transfer-requisitions',
    send: (body, signal) => Operations.fulfilTransferRequests(body.ids, signal),
    readBack: settledReadBack('the pending requisitions and the stock transfers'),
    reload,
  })
  const rejection = useWrite<Fulfilment, unknown>({
    endpoint: InventoryWrites.post,
    kind: 'requisition-rejection',
    scope: 'transfer-requisitions',
    send: (body, signal) => Operations.rejectTransferRequests(body.ids, signal),
    readBack: settledReadBack('the pending requisitions'),
    reload,
  })
  const settled = (result: WriteResult<unknown>, done: string) => {
    if (result.kind === 'confirmed') {
      setSelected(new Set())
      setOutcome({ tone: 'success', text: done })
    } else if (result.kind === 'refused') setOutcome({ tone: 'danger', text: describeError(result.error, 'Operation failed.') })
    else setOutcome(null)
  }
  const fulfilText = (one: boolean) => (one ? Texts.oneFulfilled : Texts.fulfilled)
  const rejectText = (one: boolean) => (one ? Texts.oneRejected : Texts.rejected)
  const idsOf = (identities: Iterable<string>) => [...identities].map(Number).filter(Number.isFinite)
  const startFulfil = (ids: number[], one: boolean) => { void fulfil.submit({ ids, one }).then((result) => { settled(result, fulfilText(one)) }) }
  const reject = (ids: number[], one: boolean) => {
    setOutcome(null)
    void rejection.submit({ ids, one }).then((result) => { settled(result, rejectText(one)) })
  }
  const chosen = idsOf(selected)
  const locked = fulfil.locked || rejection.locked || page.busy
  return (
    <InventoryPageFrame
      title="Stock Requisitions"
      description="Requests for stock from one store to another, waiting to be fulfilled."
      page={{ ...page, busy: page.busy || fulfil.busy || rejection.busy, status: outcome ?? page.status, dismiss: () => { setOutcome(null); page.dismiss() } }}
      tools={
        <>
          <Button onClick={() => { navigate(backTo) }}>Back to Stock Transfers</Button>
          {canMove && <Button onClick={() => { navigate(newPath) }}>Make requisition</Button>}
        </>
      }
    >
      <UnconfirmedNotice write={fulfil} onRetry={() => { const one = fulfil.body?.one ?? false; void fulfil.retry().then((result) => { settled(result, fulfilText(one)) }) }} />
      <UnconfirmedNotice write={rejection} onRetry={() => { const one = rejection.body?.one ?? false; void rejection.retry().then((result) => { settled(result, rejectText(one)) }) }} />
      {canMove && (
        <p className="transfer-actions">
          <Button variant="primary" disabled={chosen.length === 0 || locked} busy={fulfil.busy} onClick={() => { startFulfil(chosen, false) }}>Fulfil selected</Button>
          <Button variant="danger" disabled={chosen.length === 0 || locked} busy={rejection.busy} onClick={() => { reject(chosen, false) }}>Reject selected</Button>
        </p>
      )}
      <SelectableTable
        label="Pending requisitions"
        rows={page.rows}
        columns={columns}
        emptyText={page.loaded ? 'No pending requisitions.' : 'Loading...'}
        selection={canMove ? { selected, onToggle: (identity, on) => { if (!fulfil.locked && !rejection.locked) setSelected(toggled(selected, identity, on)) } } : undefined}
        actions={
          canMove
            ? (row) => {
                const id = readNumber(rowIdentity(row))
                if (id === null) return null
                return (
                  <Menu trigger={<IconButton size="sm" label={`Options for ${isolatedText(text(row.description) || 'requisition')}`} icon={<MoreVertical aria-hidden="true" size={16} />} disabled={locked} />}>
                    <MenuItem onSelect={() => { startFulfil([id], true) }}>Fulfil as transfer</MenuItem>
                    <MenuItem onSelect={() => { reject([id], true) }}>Reject request</MenuItem>
                  </Menu>
                )
              }
            : undefined
        }
      />
    </InventoryPageFrame>
  )
}
