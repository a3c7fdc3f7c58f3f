import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { RecordPicker } from '../../kit/RecordPicker.tsx'
import { RefreshWarning } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { ChangedText, UnansweredText, UnconfirmedNotice } from '../../shared/attemptKeys/index.ts'
import { bulkDeleteQuestion, type BulkTexts, chosenFlags, MergeFailedText, mergedText, SettingChoices, SettingsFailedText, settingsUpdatedText, selectedText, type SettingChoice } from './bulkTexts.ts'
import { useBulkWrite, useClassification } from './productQueries.ts'
import type { Classification, ProductSummary } from './productRecords.ts'
import type { BulkWrite, SettingFlag } from './productService.ts'
import { AdjustPricesDialog } from './pricing/AdjustPricesDialog.tsx'

type Open = null | 'category' | 'manufacturer' | 'settings' | 'merge' | 'delete' | 'prices'

interface Props {
  selected: readonly Pick<ProductSummary, 'id' | 'description' | 'code'>[]
  canDelete: boolean
  // Role 4 changes selling prices, 250 costs.
  prices: { prices: boolean; cost: boolean }
  onDone: () => void
  onPrintLabels: () => void
}

// What one held after no answer is told as once it is settled by a retry.
const HeldTexts: BulkTexts = { success: () => 'The change was recorded.', failure: 'Unable to update the products.' }

// The bar over a selection: each action runs one at a time under its own key;
// a failure keeps the dialog and what was chosen in it, and after no answer
// the choice is locked until it is retried unchanged or started again.
export function BulkBar({ selected, canDelete, prices, onDone, onPrintLabels }: Props) {
  const write = useBulkWrite()
  const [texts, setTexts] = useState<BulkTexts>(HeldTexts)
  const [open, setOpen] = useState<Open>(null)
  const [error, setError] = useState<string | null>(null)
  const [choices, setChoices] = useState<Partial<Record<SettingFlag, SettingChoice>>>({})
  const [target, setTarget] = useState<number | null>(null)
  const categories = useClassification('categories')
  const manufacturers = useClassification('manufacturers')
  const ids = selected.map((product) => product.id)

  const close = () => {
    if (write.busy) return
    // A closed dialog ends its key; what was sent without an answer stays shown in the list.
    write.cancel()
    setOpen(null)
    setError(null)
  }
  const settle = (outcome: Awaited<ReturnType<typeof write.submit>>, told: BulkTexts) => {
    if (outcome.kind === 'refused') setError(describeError(outcome.error, told.failure))
    if (outcome.kind === 'changed') setError(ChangedText)
    if (outcome.kind === 'unanswered') setError(UnansweredText)
    if (outcome.kind !== 'confirmed') return
    const message = told.success(outcome.result)
    showToast(outcome.reloaded ? message : `${message} ${RefreshWarning}`, outcome.reloaded ? 'success' : 'warning')
    setOpen(null)
    setChoices({})
    setTarget(null)
    setTexts(HeldTexts)
    onDone()
  }
  const send = async (body: BulkWrite, told: BulkTexts) => {
    setError(null)
    setTexts(told)
    settle(await write.submit(body), told)
  }
  const notice = <UnconfirmedNotice write={write} onRetry={() => void write.retry().then((outcome) => { settle(outcome, texts) })} />
  const assign = (kind: 'category' | 'manufacturer', entry: Classification) =>
    send(kind === 'category' ? { action: 'category', productIds: ids, categoryId: entry.id } : { action: 'manufacturer', productIds: ids, manufacturerId: entry.id }, {
      success: () => `${kind === 'category' ? 'Category' : 'Manufacturer'} set to "${entry.name}" on ${selectedText(ids.length).replace(' selected', '')}.`,
      failure: `Unable to update the ${kind}.`,
    })
  const flags = chosenFlags(choices)
  const sources = selected.filter((product) => product.id !== target)
  const targetProduct = selected.find((product) => product.id === target)

  return (
    <div className="catalogue-bulkbar" role="toolbar" aria-label="Selected products">
      <strong>{selectedText(selected.length)}</strong>
      <Button size="sm" onClick={() => { setOpen('category') }}>Category</Button>
      <Button size="sm" onClick={() => { setOpen('manufacturer') }}>Manufacturer</Button>
      {(prices.prices || prices.cost) && <Button size="sm" onClick={() => { setOpen('prices') }}>Adjust Prices</Button>}
      <Button size="sm" onClick={() => { setOpen('settings') }}>Settings</Button>
      {selected.length >= 2 && <Button size="sm" onClick={() => { setOpen('merge') }}>Merge</Button>}
      {canDelete && <Button size="sm" variant="danger" onClick={() => { setOpen('delete') }}>Delete</Button>}
      <Button size="sm" onClick={onPrintLabels}>Print Labels</Button>
      <Button size="sm" variant="ghost" onClick={onDone}>Clear</Button>
      {open === null && notice}

      {(open === 'category' || open === 'manufacturer') && (
        <FormDialog open onClose={close} title={open === 'category' ? 'Set Category' : 'Set Manufacturer'} onSubmit={() => undefined} busy={write.busy} error={error} submitDisabled submitLabel="Choose one above">
          {notice}
          <RecordPicker
            label={open === 'category' ? 'Categories' : 'Manufacturers'}
            records={(open === 'category' ? categories.data : manufacturers.data) ?? []}
            keyOf={(entry) => entry.id}
            labelOf={(entry) => entry.name}
            onPick={(entry) => void assign(open, entry)}
          />
        </FormDialog>
      )}

      {open === 'prices' && (
        <AdjustPricesDialog
          ids={ids}
          may={prices}
          busy={write.busy}
          locked={write.locked}
          error={error}
          notice={notice}
          send={send}
          onClose={close}
        />
      )}
      {open === 'settings' && (
        <FormDialog
          open
          onClose={close}
          title={`Settings — ${selectedText(selected.length)}`}
          busy={write.busy}
          error={error}
          submitLabel="Apply"
          submitDisabled={Object.keys(flags).length === 0}
          onSubmit={() => void send({ action: 'settings', productIds: ids, ...flags }, { success: (affected) => settingsUpdatedText(affected, ids.length, flags), failure: SettingsFailedText })}
        >
          {notice}
          <div className="catalogue-settings">
            {SettingChoices.map(({ key, label }) => (
              <fieldset key={key}>
                <legend>{label}</legend>
                {(
                  [
                    ['on', 'Apply ON'],
                    ['unchanged', 'No Change'],
                    ['off', 'Remove OFF'],
                  ] as const
                ).map(([value, text]) => (
                  <label key={value}>
                    <input
                      type="radio"
                      name={`setting-${key}`}
                      checked={(choices[key] ?? 'unchanged') === value}
                      disabled={write.locked}
                      onChange={() => {
                        setChoices({ ...choices, [key]: value })
                      }}
                    />
                    {text}
                  </label>
                ))}
              </fieldset>
            ))}
          </div>
        </FormDialog>
      )}

      {open === 'merge' && (
        <FormDialog
          open
          onClose={close}
          title="Merge Products"
          busy={write.busy}
          error={error}
          submitLabel="Merge"
          submitDisabled={targetProduct === undefined}
          onSubmit={() => {
            if (!targetProduct) return
            void send({ action: 'merge', sourceProductIds: sources.map((product) => product.id), targetProductId: targetProduct.id }, { success: (moved) => mergedText(sources, targetProduct, moved), failure: MergeFailedText })
          }}
        >
          {notice}
          <p>Select the target (the product that survives)</p>
          <RecordPicker label="Target product" records={selected} keyOf={(product) => product.id} labelOf={(product) => product.description} detailOf={(product) => product.code} selected={target} onPick={(product) => { if (!write.locked) setTarget(product.id) }} />
          <p className="catalogue-note">All stock of the other products moves into the target and they are deactivated; names, codes and sales history stay.</p>
        </FormDialog>
      )}

      {open === 'delete' && (
        <ConfirmDialog
          open
          onClose={close}
          title="Delete Products"
          message={bulkDeleteQuestion(selected.length)}
          confirmLabel="Delete"
          loading={write.busy}
          error={error}
          onConfirm={() => void send({ action: 'delete', productIds: ids }, { success: () => `${selectedText(ids.length).replace(' selected', '')} deleted.`, failure: 'Unable to delete the products.' })}
        >
          {notice}
        </ConfirmDialog>
      )}
    </div>
  )
}
