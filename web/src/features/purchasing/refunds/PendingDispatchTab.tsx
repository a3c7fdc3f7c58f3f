import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import type { OperationRow } from '../../../shared/inventoryOperations/operationReplies.ts'
import { dateCell, moneyCell, toggled } from '../../../shared/inventoryOperations/rowRules.ts'
import { SelectableTable } from '../../../shared/inventoryOperations/SelectableTable.tsx'
import { pendingRows } from './refundQueries.ts'

interface Props {
  rows: readonly OperationRow[]
  loaded: boolean
  busy: boolean
  showCost: boolean
  complete: (stockIds: readonly string[], done: () => void) => void
}

// Returns recorded but not yet handed back to the supplier; the chosen ones
// are marked as dispatched.
export function PendingDispatchTab({ rows, loaded, busy, showCost, complete }: Props) {
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set())
  if (!loaded) return <StateMessage kind="empty" title="Loading..." />
  return (
    <section className="supply-refund__pending" aria-label="Pending dispatch">
      <div className="supply-refund__bar">
        <p className="muted">Refunds recorded in the system but not yet handed back to the supplier.</p>
        <Button variant="primary" busy={busy} disabled={selected.size === 0} onClick={() => { complete([...selected], () => { setSelected(new Set()) }) }}>
          Complete dispatch
        </Button>
      </div>
      <SelectableTable
        label="Refunds awaiting dispatch"
        rows={pendingRows(rows)}
        selection={{
          selected,
          onToggle: (identity, on) => { setSelected(toggled(selected, identity, on)) },
        }}
        columns={[
          { key: 'refundNo', header: 'Refund #' },
          { key: 'description', header: 'Product' },
          { key: 'supplier', header: 'Supplier' },
          { key: 'store', header: 'Store' },
          { key: 'quantity', header: 'Qty', className: 'num' },
          ...(showCost ? [{ key: 'unitCost', header: 'Unit cost', className: 'num', cell: (row: OperationRow) => moneyCell(row.unitCost) }] : []),
          { key: 'date', header: 'Date', cell: (row) => dateCell(row.date) },
        ]}
        emptyText="No refunds are awaiting dispatch."
      />
    </section>
  )
}
