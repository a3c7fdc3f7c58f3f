import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { Table } from '../../../kit/Table.tsx'
import { UnconfirmedNotice, type Write } from '../../../shared/attemptKeys/index.ts'
import { OperationPicker } from '../../../shared/inventoryOperations/OperationPicker.tsx'
import { useIncentiveParties } from './incentiveParties.ts'
import { incentiveBody, withLine, type Activity, type IncentiveBody, type LineDraft } from './incentiveRules.ts'
import { LineEntry } from './LineEntry.tsx'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { StockQueries } from '../stockQueries.ts'

// Records one incentive or sample activity. While its write is unanswered
// the form is locked: Retry sends the same body, Start again unlocks it.
export function IncentiveDialog({ activity, write, failure, onSubmit, onRetry, onClose }: {
  activity: Activity
  write: Write<IncentiveBody, unknown>
  failure: string | null
  onSubmit: (body: IncentiveBody) => void
  onRetry: () => void
  onClose: () => void
}) {
  const { stores, transactors } = useIncentiveParties(activity.sendMode)
  const products = useQuery(StockQueries.catalogueRows('products'))
  const [storeId, setStoreId] = useState('')
  const [transactorId, setTransactorId] = useState('')
  const [lines, setLines] = useState<LineDraft[]>([])
  const [problem, setProblem] = useState<string | null>(null)
  const locked = write.locked
  const submit = () => {
    const body = incentiveBody({ storeId, transactorId, lines }, activity)
    if ('problem' in body) setProblem(body.problem)
    else {
      setProblem(null)
      onSubmit(body)
    }
  }
  return (
    <FormDialog open title={activity.label} onClose={onClose} onSubmit={submit} busy={write.busy} busyLabel="Recording…" submitLabel="Complete activity" submitDisabled={write.phase === 'unconfirmed'} error={problem ?? failure} width="lg">
      <UnconfirmedNotice write={write} onRetry={onRetry} />
      <div className="incentive-parties">
        <OperationPicker field="Store" rows={stores} value={storeId} disabled={locked} onChange={setStoreId} />
        <OperationPicker field={activity.sendMode ? 'Customer' : 'Supplier'} rows={transactors} value={transactorId} disabled={locked} onChange={setTransactorId} />
      </div>
      <LineEntry products={products.data ?? []} activity={activity} disabled={locked} onAdd={(line) => { setLines(withLine(lines, line)) }} />
      {products.isError && <p className="kit-field__error" role="alert">Unable to load products.</p>}
      {lines.length === 0 ? (
        <p className="muted">No products added yet.</p>
      ) : (
        <Table label="Products">
          <thead>
            <tr>
              <th scope="col">Product</th>
              <th scope="col" className="num">Quantity</th>
              <th scope="col" className="num">Reference cost</th>
              {!activity.sendMode && <th scope="col">Expiry date</th>}
              <th scope="col"><span className="kit-visually-hidden">Actions</span></th>
            </tr>
          </thead>
          <tbody>
            {lines.map((line) => (
              <tr key={line.productId}>
                <td>{line.description}</td>
                <td className="num">{line.quantity}</td>
                <td className="num">{line.unitCost === '' ? '0' : line.unitCost}</td>
                {!activity.sendMode && <td>{line.expiryDate === '' ? '—' : line.expiryDate}</td>}
                <td>
                  <Button size="sm" variant="ghost" aria-label={`Remove ${isolatedText(line.description)}`} disabled={locked} onClick={() => { setLines(lines.filter((entry) => entry.productId !== line.productId)) }}>
                    Remove
                  </Button>
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
    </FormDialog>
  )
}
