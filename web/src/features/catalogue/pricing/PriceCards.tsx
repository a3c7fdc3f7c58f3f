import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { AddPriceLevelDialog } from './AddPriceLevelDialog.tsx'
import { AddPriceProfileDialog } from './AddPriceProfileDialog.tsx'
import { AddWholesaleDialog } from './AddWholesaleDialog.tsx'
import { PriceEditorDialog } from '../../../shared/pricing/PriceEditorDialog.tsx'
import { currentOutletId, type PriceAccess } from '../../../shared/pricing/priceAccess.ts'
import type { PriceDefinitionAccess } from './priceDefinitionAccess.ts'
import { unitPriceOf } from '../../../shared/pricing/priceEdits.ts'
import { usePriceWrites } from './priceQueries.ts'
import { useProductPrices } from '../../../shared/pricing/priceQueries.ts'
import { formulaText } from '../../../shared/pricing/priceRecords.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { Table } from '../../../kit/Table.tsx'
import './pricing.css'

const NoDefinitions: PriceDefinitionAccess = { levels: false, wholesales: false, profiles: false }

type Adding = 'level' | 'wholesale' | 'profile' | null

// The detail page's price levels, wholesale rows and profile prices; Edit
// opens the price editor, Delete removes a row at once, one at a time.
export function PriceCards({ product, access, define = NoDefinitions, money }: { product: { id: number; description: string }; access: PriceAccess; define?: PriceDefinitionAccess; money: (amount: number) => string }) {
  const prices = useProductPrices(product.id)
  const writes = usePriceWrites()
  const deletion = useSingleFlight()
  const [editing, setEditing] = useState(false)
  const [adding, setAdding] = useState<Adding>(null)
  const remove = async (work: () => Promise<unknown>) => {
    const outcome = await deletion.start({ run: work, success: () => '', failure: 'Unable to delete the price.' }, { quiet: true })
    if (outcome.kind === 'failed') showToast(outcome.message, 'error')
  }
  const rowActions = (description: string, onDelete: () => void) => (
    <td>
      <div className="pricing-row-actions">
        {access.prices && <Button size="sm" aria-label={`Edit ${isolatedText(description)}`} onClick={() => { setEditing(true) }}>Edit</Button>}
        <Button size="sm" variant="danger" aria-label={`Delete ${isolatedText(description)}`} disabled={deletion.busy} onClick={onDelete}>Delete</Button>
      </div>
    </td>
  )
  const data = prices.data
  // What a card shows before its rows exist.
  const unlisted = (empty: string) => (prices.isLoading ? 'Loading prices…' : !data ? describeError(prices.error, 'Failed to load prices.') : empty)
  const addButton = (may: boolean, what: Exclude<Adding, null>, label: string) =>
    may && data ? <Button size="sm" onClick={() => { setAdding(what) }}>{label}</Button> : undefined
  const reference = data ? { selling: data.price, cost: access.seeCost ? data.costPrice : null } : null
  return (
    <>
      <Card title="Price Levels" actions={addButton(define.levels, 'level', 'Add Price Level')}>
        {!data || data.priceLevels.length === 0 ? (
          <p className="catalogue-sub">{unlisted('No price levels defined for this product.')}</p>
        ) : (
          <Table>
            <thead><tr><th>Description</th><th>Quantity</th><th>Retail</th><th>Bulk</th><th><span className="kit-visually-hidden">Actions</span></th></tr></thead>
            <tbody>
              {data.priceLevels.map((level) => (
                <tr key={level.priceId}>
                  <td>{level.description}</td><td>{level.quantity}</td><td>{money(level.price)}</td><td>{money(level.quantity * level.price)}</td>
                  {rowActions(level.description, () => void remove(() => writes.removeLevel.mutateAsync({ id: product.id, priceId: level.priceId })))}
                </tr>
              ))}
            </tbody>
          </Table>
        )}
      </Card>
      <Card title="Wholesales" actions={addButton(define.wholesales, 'wholesale', 'Add Wholesale')}>
        {!data || data.wholesales.length === 0 ? (
          <p className="catalogue-sub">{unlisted('No wholesale definitions for this product.')}</p>
        ) : (
          <Table>
            <thead><tr><th>Code</th><th>Description</th><th>Quantity</th><th>Retail</th><th>Price</th><th><span className="kit-visually-hidden">Actions</span></th></tr></thead>
            <tbody>
              {data.wholesales.map((row) => (
                <tr key={row.wholeSaleId}>
                  <td>{row.code}</td><td>{row.description}</td><td>{row.quantity}</td><td>{money(unitPriceOf(row.price, row.quantity))}</td><td>{money(row.price)}</td>
                  {rowActions(row.description, () => void remove(() => writes.removeWholesale.mutateAsync({ id: product.id, wholeSaleId: row.wholeSaleId })))}
                </tr>
              ))}
            </tbody>
          </Table>
        )}
      </Card>
      <Card title="Price Profiles" actions={addButton(define.profiles, 'profile', 'Add Price Profile')}>
        {!data || data.profiles.length === 0 ? (
          <p className="catalogue-sub">{unlisted('No price profiles assigned to this product.')}</p>
        ) : (
          <Table>
            <thead><tr><th>Profile</th><th>Pricing Mode</th><th>Price</th></tr></thead>
            <tbody>
              {data.profiles.map((profile) => (
                <tr key={profile.profileId}><td>{profile.description}</td><td>{formulaText(profile, 'Custom')}</td><td>{money(profile.price)}</td></tr>
              ))}
            </tbody>
          </Table>
        )}
      </Card>
      {adding === 'level' && reference && <AddPriceLevelDialog product={product} reference={reference} onClose={() => { setAdding(null) }} />}
      {adding === 'wholesale' && reference && <AddWholesaleDialog product={product} reference={reference} onClose={() => { setAdding(null) }} />}
      {adding === 'profile' && <AddPriceProfileDialog onClose={() => { setAdding(null) }} />}
      {editing && <PriceEditorDialog product={product} outletId={currentOutletId()} access={access} reload={() => prices.refetch({ throwOnError: true })} onClose={() => { setEditing(false) }} />}
    </>
  )
}
