import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { useNavigate } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { Field, Select, TextArea } from '../../../kit/Field.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { ProductList } from '../../../shared/stockLines/ProductList.tsx'
import { StockLineQueries } from '../../../shared/stockLines/stockLineQueries.ts'
import { useSuppliers } from '../refunds/refundQueries.ts'
import { storeChoice } from '../wizard/wizardStores.ts'
import { PostingPaths } from '../postingPaths.ts'
import { GenerateOrderDialog } from './GenerateOrderDialog.tsx'
import { OrderLinesTable } from './OrderLinesTable.tsx'
import { orderBody, orderLineProblem, type OrderLine } from './orderLines.ts'
import { createdOrderId, useCreateOrder } from './orderQueries.ts'
import { withSuggestions } from './suggestedLines.ts'
import { StoreQueries } from '../../../shared/stores/storeQueries.ts'

const outletIdOf = (outlet: number | string | null | undefined): number | null => (outlet === null || outlet === undefined || !Number.isFinite(Number(outlet)) ? null : Number(outlet))

// A new purchase order in two steps: who supplies it and where it is
// received, then what is ordered at what agreed price.
export function NewOrderScreen({ backTo }: { backTo: string }) {
  const navigate = useNavigate()
  const suppliers = useSuppliers()
  const stores = useQuery(StoreQueries.all())
  const products = useQuery({ ...StockLineQueries.purchaseProducts(), retry: false })
  const create = useCreateOrder()
  const [step, setStep] = useState<'setup' | 'items'>('setup')
  const [supplierId, setSupplierId] = useState('')
  const [storeId, setStoreId] = useState('')
  const [remarks, setRemarks] = useState('')
  const [lines, setLines] = useState<OrderLine[]>([])
  const [problem, setProblem] = useState<string | null>(null)
  const [generating, setGenerating] = useState(false)
  const store = (stores.data ?? []).find((candidate) => String(candidate.id) === storeId)
  const invalid = lines.length === 0 || lines.some((line) => orderLineProblem(line) !== null)

  const send = async () => {
    setProblem(null)
    const body = orderBody({ supplierId: Number(supplierId), receivingStoreId: Number(storeId), outletId: store ? outletIdOf(storeChoice(store).outletId) : null, remarks }, lines)
    const result = create.phase === 'unconfirmed' ? await create.retry() : await create.submit(body)
    if (result.kind === 'refused') setProblem(describeError(result.error, 'The purchase order could not be created.'))
    if (result.kind !== 'confirmed') return
    showToast('Purchase order created.', 'success')
    const id = createdOrderId(result.result)
    navigate(id === null ? backTo : PostingPaths.order(id))
  }

  return (
    <div className="purchase-order-new">
      <PageHeader title="New Purchase Order" subtitle={step === 'setup' ? 'Setup' : 'Items'} tools={<Button disabled={create.locked} onClick={() => { navigate(backTo) }}>Cancel</Button>} />
      {step === 'setup' ? (
        <Card title="Setup">
          <p className="muted">Choose who will supply the order and where the stock will be received.</p>
          <div className="purchase-setup__fields">
            <Field label="Supplier">
              {({ id }) => (
                <Select id={id} value={supplierId} onChange={(event) => { setSupplierId(event.target.value) }}>
                  <option value="">-- Select Supplier --</option>
                  {(suppliers.data ?? []).map((supplier) => <option key={supplier.id} value={supplier.id}>{supplier.fullName}</option>)}
                </Select>
              )}
            </Field>
            <Field label="Receiving store" error={stores.isError ? 'Failed to load stores. Please try again.' : undefined}>
              {({ id }) => (
                <Select id={id} value={storeId} onChange={(event) => { setStoreId(event.target.value) }}>
                  <option value="">-- Select Store --</option>
                  {(stores.data ?? []).map((candidate) => <option key={candidate.id} value={candidate.id}>{storeChoice(candidate).name}</option>)}
                </Select>
              )}
            </Field>
            <Field label="Remarks">{({ id }) => <TextArea id={id} value={remarks} onChange={(event) => { setRemarks(event.target.value) }} />}</Field>
          </div>
          <div className="purchase-setup__actions">
            <Button variant="primary" disabled={supplierId === '' || storeId === ''} onClick={() => { setStep('items') }}>Continue</Button>
          </div>
        </Card>
      ) : (
        <div className="purchase-order-new__items">
          <ProductList
            products={products.data ?? []}
            storeId={Number(storeId)}
            added={new Set(lines.map((line) => line.productId))}
            disabled={create.locked}
            loading={products.isPending}
            failed={products.isError}
            onPick={(product) => { if (!lines.some((line) => line.productId === product.id)) setLines([...lines, { productId: product.id, product, quantity: '1', agreedPrice: String(product.costPrice) }]) }}
          />
          <Card title="Order items" actions={<Button disabled={create.locked} onClick={() => { setGenerating(true) }}>Generate order</Button>}>
            <OrderLinesTable lines={lines} locked={create.locked} onChange={setLines} />
            {problem && <Alert>{problem}</Alert>}
            <UnconfirmedNotice write={create} onRetry={() => void send()} />
            <div className="purchase-setup__actions">
              <Button disabled={create.locked} onClick={() => { setStep('setup') }}>Back</Button>
              <Button variant="primary" busy={create.busy} busyText="Creating…" disabled={create.busy || (!create.locked && invalid)} onClick={() => void send()}>Create Purchase Order</Button>
            </div>
          </Card>
          {generating && (
            <GenerateOrderDialog
              open
              supplierId={Number(supplierId)}
              storeId={Number(storeId)}
              onClose={() => { setGenerating(false) }}
              onAdd={(rows) => {
                setLines(withSuggestions(lines, rows, products.data ?? []))
                setGenerating(false)
              }}
            />
          )}
        </div>
      )}
    </div>
  )
}
