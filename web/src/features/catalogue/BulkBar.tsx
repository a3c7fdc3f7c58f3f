import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { RecordPicker } from '../../kit/RecordPicker.tsx'
import { useSingleFlight, type FlightAction } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { bulkDeleteQuestion, chosenFlags, MergeFailedText, mergedText, SettingChoices, SettingsFailedText, settingsUpdatedText, selectedText, type SettingChoice } from './bulkTexts.ts'
import { reloadCatalogue, useClassification, useProductWrites } from './productQueries.ts'
import type { Classification, ProductSummary } from './productRecords.ts'
import type { SettingFlag } from './productService.ts'
import { AdjustPricesDialog } from './pricing/AdjustPricesDialog.tsx'

type Open = null | 'category' | 'manufacturer' | 'settings' | 'merge' | 'delete' | 'prices'

interface Props {
  selected: readonly ProductSummary[]
  canDelete: boolean
  // Role 4 changes selling prices, 250 costs.
  prices: { prices: boolean; cost: boolean }
  onDone: () => void
  onPrintLabels: () => void
}

// The bar over a selection: each action runs one at a time; a failure keeps
// the dialog and what was chosen in it.
export function BulkBar({ selected, canDelete, prices, onDone, onPrintLabels }: Props) {
  const writes = useProductWrites()
  const flight = useSingleFlight()
  const [open, setOpen] = useState<Open>(null)
  const [error, setError] = useState<string | null>(null)
  const [choices, setChoices] = useState<Partial<Record<SettingFlag, SettingChoice>>>({})
  const [target, setTarget] = useState<number | null>(null)
  const categories = useClassification('categories')
  const manufacturers = useClassification('manufacturers')
  const ids = selected.map((product) => product.id)

  const close = () => {
    if (flight.busy) return
    setOpen(null)
    setError(null)
  }
  const start = async <T,>(action: Omit<FlightAction<T>, 'reload'>) => {
    setError(null)
    const outcome = await flight.start({ ...action, reload: () => reloadCatalogue(writes.client) }, { quiet: true })
    if (outcome.kind === 'failed') {
      setError(outcome.message)
      return
    }
    if (outcome.kind === 'ignored') return
    showToast(outcome.kind === 'done-stale' ? `${outcome.message} ${outcome.warning}` : outcome.message, outcome.kind === 'done' ? 'success' : 'warning')
    setOpen(null)
    setChoices({})
    setTarget(null)
    onDone()
  }
  const assign = (kind: 'category' | 'manufacturer', entry: Classification) =>
    start({
      run: () => (kind === 'category' ? writes.category.mutateAsync({ ids, categoryId: entry.id }) : writes.manufacturer.mutateAsync({ ids, manufacturerId: entry.id })),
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

      {(open === 'category' || open === 'manufacturer') && (
        <FormDialog open onClose={close} title={open === 'category' ? 'Set Category' : 'Set Manufacturer'} onSubmit={() => undefined} busy={flight.busy} error={error} submitDisabled submitLabel="Choose one above">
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
          reload={() => reloadCatalogue(writes.client)}
          onClose={close}
          onDone={() => {
            setOpen(null)
            onDone()
          }}
        />
      )}
      {open === 'settings' && (
        <FormDialog
          open
          onClose={close}
          title={`Settings — ${selectedText(selected.length)}`}
          busy={flight.busy}
          error={error}
          submitLabel="Apply"
          submitDisabled={Object.keys(flags).length === 0}
          onSubmit={() =>
            void start({
              run: () => writes.settings.mutateAsync({ ids, flags }),
              success: (affected) => settingsUpdatedText(affected, ids.length, flags),
              failure: SettingsFailedText,
            })
          }
        >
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
          busy={flight.busy}
          error={error}
          submitLabel="Merge"
          submitDisabled={targetProduct === undefined}
          onSubmit={() => {
            if (!targetProduct) return
            void start({
              run: () => writes.merge.mutateAsync({ sources: sources.map((product) => product.id), target: targetProduct.id }),
              success: (moved) => mergedText(sources, targetProduct, moved),
              failure: MergeFailedText,
            })
          }}
        >
          <p>Select the target (the product that survives)</p>
          <RecordPicker label="Target product" records={selected} keyOf={(product) => product.id} labelOf={(product) => product.description} detailOf={(product) => product.code} selected={target} onPick={(product) => { setTarget(product.id) }} />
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
          loading={flight.busy}
          error={error}
          onConfirm={() => void start({ run: () => writes.bulkDelete.mutateAsync(ids), success: () => `${selectedText(ids.length).replace(' selected', '')} deleted.`, failure: 'Unable to delete the products.' })}
        />
      )}
    </div>
  )
}
