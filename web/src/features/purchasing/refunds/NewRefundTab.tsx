import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { moneyCell } from '../../../shared/inventoryOperations/rowRules.ts'
import type { Supplier } from '../supplyService.ts'
import { RefundAllDialog } from './RefundAllDialog.tsx'
import { canReview, estimatedValue } from './refundLines.ts'
import { RefundLinesEditor } from './RefundLinesEditor.tsx'
import { RecentInvoices, sourceOf, useRefundStock } from './refundQueries.ts'
import { RefundRowsTable } from './RefundRowsTable.tsx'
import { RefundSourcePicker } from './RefundSourcePicker.tsx'
import type { RefundLines } from './useRefundLines.ts'

interface Props {
  refund: RefundLines
  suppliers: readonly Supplier[]
  recordedStores: ReadonlySet<number>
  locked: boolean
  showCost: boolean
  onReview: () => void
}

// Choosing the stock to send back and how much of it.
export function NewRefundTab({ refund, suppliers, recordedStores, locked, showCost, onReview }: Props) {
  const source = sourceOf(refund.supplierId, refund.supplyId)
  const stock = useRefundStock(source)
  const [refundingAll, setRefundingAll] = useState(false)
  const rows = stock.data?.rows ?? []
  const busy = locked || recordedStores.size > 0
  return (
    <div className="supply-refund__new">
      <RefundSourcePicker suppliers={suppliers} supplierId={refund.supplierId} supplyId={refund.supplyId} disabled={busy} onChange={refund.choose} />
      {source.kind === 'none' ? (
        <StateMessage kind="empty" title="Find a purchase to refund">
          <p className="muted">Select a supplier or search the most recent {RecentInvoices} purchase invoices.</p>
        </StateMessage>
      ) : stock.isError ? (
        <StateMessage kind="failed" title={describeError(stock.error, 'Unable to load the refundable stock.')} action={<Button onClick={() => void stock.refetch()}>Try again</Button>} />
      ) : !stock.isSuccess ? (
        <StateMessage kind="empty" title="Loading..." />
      ) : rows.length === 0 ? (
        <StateMessage kind="empty" title="No refundable stock found">
          <p className="muted">The selected purchase source has no stock currently available to return.</p>
        </StateMessage>
      ) : (
        <Card
          title="Refundable stock"
          actions={<Button disabled={busy} onClick={() => { setRefundingAll(true) }}>Refund All</Button>}
        >
          <RefundRowsTable rows={rows} added={new Set(refund.lines.map((line) => line.id))} recordedStores={recordedStores} showCost={showCost} disabled={locked} onAdd={refund.add} />
        </Card>
      )}
      {refund.lines.length > 0 && (
        <Card
          title="Refund lines"
          actions={
            <Button variant="primary" disabled={!canReview(refund.lines)} onClick={onReview}>
              Review refund
            </Button>
          }
        >
          {refund.sharedReason && refund.lines[0] && (
            <p className="muted">
              {refund.lines[0].reason}
              {refund.lines[0].remarks === '' ? '' : `: ${refund.lines[0].remarks}`} — This reason applies to all items in this refund.
            </p>
          )}
          <RefundLinesEditor
            lines={refund.lines}
            typed={refund.typed}
            recordedStores={recordedStores}
            sharedReason={refund.sharedReason}
            locked={locked}
            onQuantity={refund.quantity}
            onChange={refund.change}
            onRemove={refund.remove}
          />
          {showCost && <p className="supply-refund__value">Estimated value: {moneyCell(estimatedValue(refund.lines))}</p>}
        </Card>
      )}
      <RefundAllDialog
        open={refundingAll}
        onClose={() => { setRefundingAll(false) }}
        onApply={(reason, remarks) => {
          refund.refundAll(rows, reason, remarks)
          setRefundingAll(false)
        }}
      />
    </div>
  )
}
