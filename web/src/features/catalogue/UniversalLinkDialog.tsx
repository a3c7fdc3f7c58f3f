import { useEffect, useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { RecordPicker } from '../../kit/RecordPicker.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { reloadCatalogue, useProductWrites, useUniversalSearch } from './productQueries.ts'
import type { ProductSummary } from './productRecords.ts'
import { ProductService } from './productService.ts'

const DebounceMs = 250

// Links a product to a record of the universal catalogue with a quantity ratio.
export function UniversalLinkDialog({ product, onClose }: { product: ProductSummary; onClose: () => void }) {
  const writes = useProductWrites()
  const flight = useSingleFlight()
  const linked = product.quillmarId > 0
  const [typed, setTyped] = useState('')
  const [search, setSearch] = useState('')
  const [chosen, setChosen] = useState<number | null>(linked ? product.quillmarId : null)
  const [local, setLocal] = useState(String(product.quillmarNum || 1))
  const [universal, setUniversal] = useState(String(product.quillmarDen || 1))
  const [error, setError] = useState<string | null>(null)
  useEffect(() => {
    const timer = setTimeout(() => {
      setSearch(typed)
    }, DebounceMs)
    return () => {
      clearTimeout(timer)
    }
  }, [typed])
  const results = useUniversalSearch(search, true)
  const numerator = Number(local)
  const denominator = Number(universal)
  const ratioValid = Number.isFinite(numerator) && Number.isFinite(denominator) && numerator >= 1 && denominator >= 1
  const refresh = async () => {
    const outcome = await flight.start({ run: () => ProductService.refreshUniversalProducts(), reload: () => results.refetch({ throwOnError: true }), success: (received) => `Catalogue refreshed: ${String(received ?? 0)} products received.`, failure: 'Could not refresh the catalogue from Quillmar CRM.' }, { quiet: true })
    if (outcome.kind === 'failed') showToast('Could not refresh the catalogue from Quillmar CRM.', 'error')
    else if (outcome.kind !== 'ignored') showToast(outcome.message, 'success')
  }
  const save = async () => {
    if (chosen === null) return
    const outcome = await flight.start(
      { run: () => writes.link.mutateAsync({ id: product.id, universalId: chosen, numerator, denominator }), reload: () => reloadCatalogue(writes.client), success: () => 'Universal product link saved.', failure: 'Unable to save the universal product link.' },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setError('Unable to save the universal product link.')
    else if (outcome.kind !== 'ignored') {
      showToast(outcome.kind === 'done' ? outcome.message : `${outcome.message} ${outcome.warning}`, outcome.kind === 'done' ? 'success' : 'warning')
      onClose()
    }
  }
  return (
    <FormDialog open onClose={onClose} title={linked ? 'Change Universal Product' : 'Link Universal Product'} onSubmit={() => void save()} busy={flight.busy} error={error} submitLabel="Save Link" submitDisabled={chosen === null || !ratioValid} width="lg">
      <div className="catalogue-link-head">
        <TextField label="Search the universal catalogue" value={typed} onChange={(event) => { setTyped(event.target.value) }} />
        <Button size="sm" onClick={() => void refresh()} disabled={flight.busy}>
          Refresh catalogue
        </Button>
      </div>
      {results.isError ? (
        <p role="alert">Could not load the universal catalogue.</p>
      ) : (
        <RecordPicker
          label="Universal products"
          searchable={false}
          records={results.data ?? []}
          keyOf={(entry) => entry.id}
          labelOf={(entry) => entry.description}
          detailOf={(entry) => `${entry.code} · ${entry.unit || 'No unit'} · ${entry.manufacturer}`}
          selected={chosen}
          onPick={(entry) => { setChosen(entry.id) }}
          emptyText={results.isLoading ? 'Loading…' : 'No universal products found.'}
        />
      )}
      <div className="catalogue-ratio">
        <TextField label="Local quantity" type="number" min={1} value={local} onChange={(event) => { setLocal(event.target.value) }} />
        <span aria-hidden="true">:</span>
        <TextField label="Universal quantity" type="number" min={1} value={universal} onChange={(event) => { setUniversal(event.target.value) }} />
      </div>
    </FormDialog>
  )
}
