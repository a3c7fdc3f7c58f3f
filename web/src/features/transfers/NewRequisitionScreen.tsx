import { useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Select } from '../../kit/Field.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { Table } from '../../kit/Table.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { recordedNotice, UnconfirmedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { operationRows } from '../../shared/inventoryOperations/operationReplies.ts'
import { InventoryOperationsService as Operations, InventoryWrites } from '../../shared/inventoryOperations/inventoryOperationsService.ts'
import { storeName } from '../../shared/stores/storeList.ts'
import { quantityProblem } from './quantityRule.ts'
import { generationRequest, requisitionBody, suggestionsOf } from './requisitionRequest.ts'
import { submittedReadBack, type RequisitionBody } from './requisitionReadBacks.ts'
import { useAllStores, useTransferProducts } from './transferQueries.ts'
import { stockAt } from './transferProducts.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

type Step = 'setup' | 'items'

const SubmittedText = 'Stock requisition submitted.'
const GenerateFailedText = 'Unable to generate requisition items.'

// A store asks another for stock: the two stores, then the products and how
// many. A requisition sent without an answer stays held, in the form, until
// it is known whether the service has it.
export function NewRequisitionScreen({ backTo }: { backTo: string }) {
  const navigate = useNavigate()
  const stores = useAllStores()
  const products = useTransferProducts()
  const generation = useWrite<ReturnType<typeof generationRequest>, unknown>({
    endpoint: InventoryWrites.plain,
    kind: 'requisition-generation',
    scope: 'stock-requisition',
    send: (body, signal) => Operations.generate(body, signal),
    failure: GenerateFailedText,
  })
  const requisition = useWrite<RequisitionBody, unknown>({
    endpoint: InventoryWrites.post,
    kind: 'stock-requisition',
    scope: 'stock-requisition',
    send: (body, signal) => Operations.createTransferRequest(body, signal),
    readBack: submittedReadBack,
  })
  const held = requisition.body
  const [step, setStep] = useState<Step>(held === null ? 'setup' : 'items')
  const [supplying, setSupplying] = useState(held === null ? '' : String(held.fromStoreId))
  const [requesting, setRequesting] = useState(held === null ? '' : String(held.toStoreId))
  const [inStockOnly, setInStockOnly] = useState(true)
  const [retain, setRetain] = useState('0')
  const [quantities, setQuantities] = useState<ReadonlyMap<number, string>>(() => new Map(held?.items.map((item) => [item.productId, String(item.quantity)])))
  const [problem, setProblem] = useState<string | null>(null)
  const locked = requisition.locked
  const busy = generation.busy || requisition.busy
  const from = Number(supplying)
  const to = Number(requesting)
  const storeList = stores.data ?? []
  const shown = (products.data ?? []).filter((product) => !inStockOnly || (stockAt(product, from) ?? 0) > 0 || quantities.has(product.id))
  const body = requisitionBody(from, to, quantities)
  const wrong = [...quantities.values()].some((text) => text.trim() !== '' && quantityProblem(text) !== null)

  const generate = async () => {
    const outcome = await generation.run(generationRequest(to, Number(retain) || 0))
    if (outcome.kind === 'failed') setProblem(outcome.text)
    if (outcome.kind !== 'done') return
    setProblem(null)
    const next = new Map(quantities)
    for (const [productId, quantity] of suggestionsOf(operationRows(outcome.result))) next.set(productId, String(quantity))
    setQuantities(next)
  }
  const settle = (result: WriteResult<unknown>) => {
    if (result.kind === 'refused') setProblem(describeError(result.error, 'Unable to submit the requisition.'))
    if (result.kind !== 'confirmed') return
    showToast(result.recorded === true ? recordedNotice(SubmittedText) : SubmittedText, 'success')
    navigate(backTo)
  }
  const submit = () => {
    setProblem(null)
    void requisition.submit(held ?? body).then(settle)
  }

  const storePicker = (label: string, value: string, set: (value: string) => void) => (
    <label className="kit-field transfer-filter">
      <span className="kit-field__label">{label}</span>
      <Select value={value} disabled={locked} onChange={(event) => { set(event.target.value) }}>
        <option value="">Choose a store</option>
        {storeList.map((store) => (
          <option key={String(store.id)} value={String(store.id)}>{storeName(store)}</option>
        ))}
      </Select>
    </label>
  )
  return (
    <div className="transfer-wizard">
      <PageHeader title="Stock Requisition" subtitle={step === 'setup' ? 'Setup' : 'Items'} tools={<Button onClick={() => { navigate(backTo) }}>Cancel</Button>} />
      {problem && <Alert>{problem}</Alert>}
      <UnconfirmedNotice write={requisition} onRetry={() => void requisition.retry().then(settle)} />
      {step === 'setup' ? (
        <section aria-label="Setup">
          <p>Choose where the stock should come from and the store making the request.</p>
          {stores.isError && <Alert>Failed to load stores. Please try again.</Alert>}
          <div className="transfer-filters">
            {storePicker('Supplying store', supplying, setSupplying)}
            {storePicker('Requesting store', requesting, setRequesting)}
          </div>
          {supplying !== '' && supplying === requesting && <Alert tone="warning">The supplying and requesting stores must be different.</Alert>}
          <p className="transfer-actions">
            <Button variant="primary" disabled={supplying === '' || requesting === '' || supplying === requesting} onClick={() => { setStep('items') }}>Continue</Button>
          </p>
        </section>
      ) : (
        <section aria-label="Items">
          <div className="transfer-toolbar">
            <Checkbox className="transfer-check" checked={inStockOnly} onChange={(event) => { setInStockOnly(event.target.checked) }} label="Show only products in stock at the supplying store" />
            <label className="kit-field transfer-filter">
              <span className="kit-field__label">Retain quantity</span>
              <input className="kit-input" inputMode="decimal" value={retain} onChange={(event) => { setRetain(event.target.value) }} />
            </label>
            <Button busy={generation.busy} disabled={locked || busy} onClick={() => void generate()}>Generate</Button>
          </div>
          {wrong && <Alert tone="warning">Each requested quantity must be greater than 0, with no more than 2 decimal places.</Alert>}
          <Table label="Requisition items">
            <thead>
              <tr>
                <th scope="col">Product</th>
                <th scope="col" className="num">In stock at the supplying store</th>
                <th scope="col">Requested</th>
              </tr>
            </thead>
            <tbody>
              {shown.map((product) => (
                <tr key={product.id}>
                  <td>{product.description}<span className="muted"> · {product.code || 'No code'}</span></td>
                  <td className="num">{stockAt(product, from) ?? '—'}</td>
                  <td>
                    <input
                      className="kit-input"
                      inputMode="decimal"
                      aria-label={`Requested quantity of ${isolatedText(product.description)}`}
                      value={quantities.get(product.id) ?? ''}
                      disabled={locked}
                      onChange={(event) => {
                        const next = new Map(quantities)
                        next.set(product.id, event.target.value)
                        setQuantities(next)
                      }}
                    />
                  </td>
                </tr>
              ))}
            </tbody>
          </Table>
          <p className="transfer-actions">
            <Button disabled={locked} onClick={() => { setStep('setup') }}>Back</Button>
            <Button variant="primary" busy={requisition.busy} disabled={body.items.length === 0 || wrong || busy} onClick={submit}>Submit requisition</Button>
          </p>
        </section>
      )}
    </div>
  )
}
