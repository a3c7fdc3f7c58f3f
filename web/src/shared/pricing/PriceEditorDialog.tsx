import { useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { reportOutcome, useSingleFlight } from '../../kit/singleFlight.ts'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import type { PriceAccess } from './priceAccess.ts'
import { afterCost, afterMarkup, editsOf, editWholesale, priceSave, type OpeningPrices, type PriceEdits, type SavedPrices } from './priceEdits.ts'
import { usePriceSave, useProductPrices } from './priceQueries.ts'
import { formulaText, type ProductPrices } from './priceRecords.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Table } from '../../kit/Table.tsx'
import './pricing.css'

interface Props {
  product: { id: number; description: string }
  access: PriceAccess
  // The outlet the prices are saved for, as the opener knows it; 0 when none.
  outletId: number
  // The opener's typed cost and price, shown instead of the stored ones.
  opening?: OpeningPrices
  // Refetches what the opener shows; its failure is reported as a refresh warning.
  reload?: () => Promise<unknown>
  // Told what the product stands at once a save succeeded.
  onSaved?: (prices: SavedPrices) => void
  onClose: () => void
}

function Editor({ stored, product, access, outletId, opening, reload, onSaved, onClose }: Props & { stored: ProductPrices }) {
  const [edits, setEdits] = useState<PriceEdits>(() => editsOf(stored, opening))
  const [error, setError] = useState<string | null>(null)
  const send = usePriceSave()
  const flight = useSingleFlight()
  const patch = (next: Partial<PriceEdits>) => {
    setEdits((current) => ({ ...current, ...next }))
  }
  const save = async () => {
    const plan = priceSave(stored, edits, { prices: access.prices, cost: access.cost }, outletId)
    if (plan === null) {
      onClose()
      return
    }
    setError(null)
    const outcome = await flight.start(
      { run: () => send.mutateAsync({ id: product.id, ...plan.body }), reload, success: () => `Prices of "${isolatedText(product.description)}" saved.`, failure: 'Failed to save prices. Please try again.' },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setError(outcome.message)
    else if (outcome.kind !== 'ignored') {
      reportOutcome(outcome)
      onSaved?.(plan.saved)
      onClose()
    }
  }
  const number = (label: string, value: string, onChange: (typed: string) => void, editable: boolean) => (
    <TextField label={label} inputMode="decimal" value={value} readOnly={!editable} onChange={(event) => { onChange(event.target.value) }} />
  )
  return (
    <FormDialog open onClose={onClose} title={<>Prices — <bdi>{product.description}</bdi></>} onSubmit={() => void save()} busy={flight.busy} error={error} submitLabel="Save Prices" width="lg">
      <div className="pricing-figures">
        {access.seeCost && number('Cost', edits.cost, (cost) => { patch({ cost, price: afterCost(cost, edits.markup, edits.price) }) }, access.cost)}
        {number('Markup', edits.markup, (markup) => { patch({ markup, price: afterMarkup(edits.cost, markup, edits.price) }) }, access.prices)}
        {number('Selling Price', edits.price, (price) => { patch({ price }) }, access.prices)}
      </div>
      {stored.priceLevels.length > 0 && (
        <Table>
          <caption>Price Levels</caption>
          <thead><tr><th>Description</th><th>Min Qty</th><th>Price</th></tr></thead>
          <tbody>
            {stored.priceLevels.map((level, index) => (
              <tr key={level.priceId}>
                <td>{level.description}</td>
                <td><input className="kit-input" aria-label={`Min Qty of ${isolatedText(level.description)}`} inputMode="decimal" readOnly={!access.prices} value={edits.levels[index].quantity} onChange={(event) => { patch({ levels: edits.levels.map((entry, at) => (at === index ? { ...entry, quantity: event.target.value } : entry)) }) }} /></td>
                <td><input className="kit-input" aria-label={`Price of ${isolatedText(level.description)}`} inputMode="decimal" readOnly={!access.prices} value={edits.levels[index].price} onChange={(event) => { patch({ levels: edits.levels.map((entry, at) => (at === index ? { ...entry, price: event.target.value } : entry)) }) }} /></td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      {stored.wholesales.length > 0 && (
        <Table>
          <caption>Wholesale Prices</caption>
          <thead><tr><th>Description</th><th>Pack Qty</th><th>Unit Price</th><th>Pack Price</th></tr></thead>
          <tbody>
            {stored.wholesales.map((row, index) => (
              <tr key={row.wholeSaleId}>
                <td>{row.description}</td>
                {(['quantity', 'unit', 'pack'] as const).map((field) => (
                  <td key={field}>
                    <input
                      className="kit-input"
                      aria-label={`${field === 'quantity' ? 'Pack Qty' : field === 'unit' ? 'Unit Price' : 'Pack Price'} of ${isolatedText(row.description)}`}
                      inputMode="decimal"
                      readOnly={!access.prices}
                      value={edits.wholesales[index][field]}
                      onChange={(event) => { patch({ wholesales: edits.wholesales.map((entry, at) => (at === index ? editWholesale(entry, field, event.target.value) : entry)) }) }}
                    />
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      {stored.profiles.length > 0 && (
        <>
          <Table>
            <caption>Price Profiles</caption>
            <thead><tr><th>Profile</th><th>Formula</th><th>Calculated</th><th>Override</th></tr></thead>
            <tbody>
              {stored.profiles.map((profile, index) => (
                <tr key={profile.profileId}>
                  <td>{profile.description} {profile.isExplicit && <Badge tone="info">explicit</Badge>}</td>
                  <td>{formulaText(profile)}</td>
                  <td>{profile.price.toFixed(2)}</td>
                  <td><input className="kit-input" aria-label={`Override of ${isolatedText(profile.description)}`} inputMode="decimal" readOnly={!access.prices} value={edits.profiles[index]} onChange={(event) => { patch({ profiles: edits.profiles.map((entry, at) => (at === index ? event.target.value : entry)) }) }} /></td>
                </tr>
              ))}
            </tbody>
          </Table>
          <p className="pricing-note">Entering an override for a formula-based profile creates a product-specific explicit price record that supersedes the formula.</p>
        </>
      )}
    </FormDialog>
  )
}

// "Prices — " and the product's name: its cost, markup, selling price, levels,
// wholesale rows and profile prices, saved as one change list.
export function PriceEditorDialog(props: Props) {
  const prices = useProductPrices(props.product.id)
  if (prices.data) return <Editor {...props} stored={prices.data} />
  return (
    <FormDialog open onClose={props.onClose} title={<>Prices — <bdi>{props.product.description}</bdi></>} onSubmit={() => undefined} submitLabel="Save Prices" submitDisabled width="lg">
      {prices.isError ? <StateMessage kind="failed" title={describeError(prices.error, 'Failed to load prices.')} /> : <StateMessage kind="empty" title="Loading prices…" />}
    </FormDialog>
  )
}
