import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Field, Input, Select, TextArea } from '../../kit/Field.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { RecordedNoticeText, UnconfirmedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { wholeOrCents } from '../../shared/format/formatters.ts'
import { stockKeys } from '../../shared/stock/keys.ts'
import { storeName } from '../../shared/stores/storeList.ts'
import { ConsumableLinesTable } from './ConsumableLinesTable.tsx'
import { ConsumableProductSearch } from './ConsumableProductSearch.tsx'
import { storesOfOutlet, useStores, type ExpenseLookups } from './expenseQueries.ts'
import type { ExpenseCategory } from './expenseService.ts'
import { ExpenseService, ExpenseWrites } from './expenseService.ts'
import { consumableBody, consumableRefusal, withProduct, type ConsumableDraft, type ConsumableLine } from './consumableForm.ts'
import { todayText } from './period.ts'
import { expenseKeys, expenseLookupKeys } from './queryKeys.ts'
import { ExpenseWriteDialog } from './ExpenseWriteDialog.tsx'
import { VendorField } from './VendorField.tsx'
import { consumableReadBack } from './expenseReadBack.ts'

export const ConsumableFailedText = 'Failed to record consumable expense.'

interface Props {
  lookups: ExpenseLookups
  categories: readonly ExpenseCategory[]
  onClose: () => void
  onRecorded: (journalId: number) => void
}

// "Record Consumable Use": products taken out of a store's stock and booked
// to expense categories, sent once under its key and kept, locked, after no answer.
export function ConsumableDialog({ lookups, categories, onClose, onRecorded }: Props) {
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const money = (amount: number): string => wholeOrCents(amount, formatCurrency)
  const stores = useStores()
  const [date, setDate] = useState(() => todayText(new Date()))
  // Null until chosen: the first outlet, and the first store of the outlet, stand.
  const [outletChoice, setOutletChoice] = useState<string | null>(null)
  const [storeChoice, setStoreChoice] = useState<string | null>(null)
  const [transactorId, setTransactorId] = useState('')
  const [remarks, setRemarks] = useState('')
  const [categoryId, setCategoryId] = useState('')
  const [lines, setLines] = useState<ConsumableLine[]>([])
  const [error, setError] = useState('')
  const write = useWrite<Record<string, unknown>, { journalId: number }>({
    endpoint: ExpenseWrites.createConsumable,
    kind: 'consumable-expense',
    scope: 'new',
    send: (body, signal) => ExpenseService.createConsumableExpense(body, signal),
    reload: () => Promise.all([client.invalidateQueries({ queryKey: expenseKeys.all }), client.invalidateQueries({ queryKey: stockKeys.all }), client.invalidateQueries({ queryKey: expenseLookupKeys.all })]),
    readBack: consumableReadBack,
  })
  const locked = write.locked
  const outletId = outletChoice ?? (lookups.outlets.length > 0 ? String(lookups.outlets[0].id) : '')
  const offered = storesOfOutlet(stores.data ?? [], outletId)
  const storeId = storeChoice ?? (offered.length > 0 ? String(offered[0].id) : '')
  const draft: ConsumableDraft = { date, outletId, storeId, transactorId, remarks, lines }

  const settle = (result: WriteResult<{ journalId: number }>): void => {
    if (result.kind === 'refused') setError(describeError(result.error, ConsumableFailedText))
    if (result.kind !== 'confirmed') return
    // Found recorded by reading back after no answer: said so beside the journal it opens.
    if (result.recorded === true) showToast(RecordedNoticeText, 'success')
    onRecorded(result.result.journalId)
  }
  const record = async (): Promise<void> => {
    if (locked) return
    const refusal = consumableRefusal(draft)
    setError(refusal ?? '')
    if (refusal !== null) return
    const outletName = lookups.outlets.find((outlet) => String(outlet.id) === outletId)?.name ?? ''
    settle(await write.submit(consumableBody(draft, outletName)))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }

  return (
    <ExpenseWriteDialog title="Record Consumable Use" busy={write.busy} locked={locked} busyText="Recording…" submitText="Record Use" onClose={close} onSubmit={() => void record()}>
      <div className="expense-form__grid">
        <Field label="Date">{({ id }) => <Input id={id} type="date" value={date} disabled={locked} onChange={(event) => { setDate(event.target.value) }} />}</Field>
        {lookups.outlets.length > 0 && (
          <Field label="Outlet">
            {({ id }) => (
              <Select id={id} value={outletId} disabled={locked} onChange={(event) => {
                // Another outlet's stores hold other stock: start its products afresh.
                setOutletChoice(event.target.value)
                setStoreChoice('')
                setLines([])
              }}>
                {lookups.outlets.map((outlet) => <option key={outlet.id} value={outlet.id}>{outlet.name}</option>)}
              </Select>
            )}
          </Field>
        )}
        <Field label="Store" error={stores.isError ? 'Failed to load stores.' : undefined}>
          {({ id, describedBy }) => (
            <Select id={id} value={storeId} aria-describedby={describedBy} disabled={locked} onChange={(event) => {
              setStoreChoice(event.target.value)
              setLines([])
            }}>
              <option value="">Select…</option>
              {offered.map((store) => <option key={String(store.id)} value={String(store.id)}>{storeName(store)}</option>)}
            </Select>
          )}
        </Field>
        <VendorField value={transactorId} vendors={lookups.vendors} locked={locked} onChange={setTransactorId} />
        <div className="expense-form__wide">
          <Field label="Remarks">{({ id }) => <TextArea id={id} rows={2} value={remarks} disabled={locked} maxLength={500} placeholder="Consumable expense" onChange={(event) => { setRemarks(event.target.value) }} />}</Field>
        </div>
      </div>
      <fieldset>
        <legend>Products</legend>
        <div className="expense-form__grid">
          <Field label="Expense category">
            {({ id }) => (
              <Select id={id} value={categoryId} disabled={locked} onChange={(event) => { setCategoryId(event.target.value) }}>
                <option value="">The product's own</option>
                {categories.map((category) => <option key={category.itemId} value={category.itemId}>{category.description}</option>)}
              </Select>
            )}
          </Field>
          <ConsumableProductSearch key={outletId} storeId={storeId} categoryId={categoryId} chosen={lines.map((line) => line.productId)} locked={locked} onPick={(product) => { setLines((current) => withProduct(current, product, categoryId)) }} />
        </div>
        <ConsumableLinesTable lines={lines} categories={categories} locked={locked} money={money} onChange={setLines} />
      </fieldset>
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
    </ExpenseWriteDialog>
  )
}
