import { useState } from 'react'
import { Button } from '../../../../kit/Button.tsx'
import { useWrite } from '../../../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations, InventoryWrites } from '../../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { InventoryPageFrame } from '../../../../shared/inventoryOperations/InventoryPageFrame.tsx'
import { operationRows, type OperationRow } from '../../../../shared/inventoryOperations/operationReplies.ts'
import { rowIdentity } from '../../../../shared/inventoryOperations/rowRules.ts'
import { SelectableTable } from '../../../../shared/inventoryOperations/SelectableTable.tsx'
import { OperationFailedText, type StatusLine } from '../../../../shared/inventoryOperations/useInventoryPage.ts'
import { defaultReorderDraft, reorderRequest, type ReorderDraft, type ReorderRequest } from '../reorderRules.ts'
import { ReorderForm } from './ReorderForm.tsx'
import type { SetupTabProps } from './setupTab.ts'

const twoDecimals = (value: unknown): string => (typeof value === 'number' && Number.isFinite(value) ? value.toFixed(2) : '—')

// Suggests reorder levels and order quantities from past consumption, and
// applies the chosen ones to the products' settings.
export function ReorderLevelsTab({ tabBar }: SetupTabProps) {
  const [draft, setDraft] = useState<ReorderDraft>(() => defaultReorderDraft(new Date()))
  const [rows, setRows] = useState<OperationRow[]>([])
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set())
  const [status, setStatus] = useState<StatusLine | null>(null)
  const request = reorderRequest(draft)
  // Generating only answers suggestions from past consumption and moves
  // nothing, so it goes plain.
  const recommending = useWrite<ReorderRequest, OperationRow[]>({
    endpoint: InventoryWrites.plain,
    kind: 'reorder-recommendations',
    scope: 'inventory-setup',
    send: async (body, signal) => operationRows(await Operations.reorderRecommendations({ ...body }, signal)),
    failure: OperationFailedText,
  })
  const generating = recommending.busy
  const generate = async () => {
    if (request === null) return
    const outcome = await recommending.run(request)
    if (outcome.kind === 'failed') setStatus({ tone: 'danger', text: outcome.text })
    if (outcome.kind !== 'done') return
    setRows(outcome.result)
    setSelected(new Set(outcome.result.map(rowIdentity)))
    setStatus({ tone: 'success', text: 'Recommendations generated.' })
  }
  // Applying sets the products' reorder settings to the values sent: a second
  // one does no harm, so it goes plain.
  const applying = useWrite<{ items: OperationRow[] }, unknown>({
    endpoint: InventoryWrites.plain,
    kind: 'reorder-levels',
    scope: 'inventory-setup',
    send: (body, signal) => Operations.applyReorderRecommendations(body.items, signal),
    failure: OperationFailedText,
  })
  const busy = generating || applying.busy
  const apply = async () => {
    const items = rows.filter((row) => selected.has(rowIdentity(row)))
    const outcome = await applying.run({ items })
    if (outcome.kind === 'failed') setStatus({ tone: 'danger', text: outcome.text })
    if (outcome.kind !== 'done') return
    setRows([])
    setSelected(new Set())
    setStatus({ tone: 'success', text: `${String(items.length)} product settings updated.` })
  }
  return (
    <InventoryPageFrame
      title="Inventory Setup"
      description="Suggested reorder levels and order quantities from past consumption."
      page={{ loading: false, busy, status, dismiss: () => { setStatus(null) }, refresh: () => void generate() }}
      tools={<Button variant="primary" busy={generating} disabled={request === null || applying.busy} onClick={() => void generate()}>Generate recommendations</Button>}
    >
      {tabBar}
      <ReorderForm draft={draft} onChange={setDraft} disabled={busy} />
      {rows.length > 0 && (
        <>
          <SelectableTable
            label="Reorder recommendations"
            rows={rows}
            selection={{ selected, onToggle: (identity, on) => { const next = new Set(selected); if (on) next.add(identity); else next.delete(identity); setSelected(next) } }}
            columns={[
              { key: 'code', header: 'Code' },
              { key: 'description', header: 'Product' },
              { key: 'dailyConsumption', header: 'Daily consumption', className: 'num', cell: (row) => twoDecimals(row.dailyConsumption) },
              { key: 'currentReorderLevel', header: 'Current level', className: 'num' },
              { key: 'suggestedReorderLevel', header: 'Suggested level', className: 'num' },
              { key: 'currentOrderQuantity', header: 'Current order qty', className: 'num' },
              { key: 'suggestedOrderQuantity', header: 'Suggested order qty', className: 'num' },
              { key: 'reason', header: 'Basis' },
            ]}
          />
          <div className="reorder-apply">
            <Button variant="primary" busy={applying.busy} disabled={selected.size === 0 || generating} onClick={() => void apply()}>Apply selected recommendations</Button>
          </div>
        </>
      )}
    </InventoryPageFrame>
  )
}
