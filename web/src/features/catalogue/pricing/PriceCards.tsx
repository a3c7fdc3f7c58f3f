import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { PriceEditorDialog, type PriceAccess } from './PriceEditorDialog.tsx'
import { unitPriceOf } from './priceEdits.ts'
import { usePriceWrites, useProductPrices } from './priceQueries.ts'
import { formulaText } from './priceRecords.ts'

// The detail page's price levels, wholesale rows and profile prices; Edit
// opens the price editor, Delete removes a row at once.
export function PriceCards({ product, access, money }: { product: { id: number; description: string }; access: PriceAccess; money: (amount: number) => string }) {
  const prices = useProductPrices(product.id)
  const writes = usePriceWrites()
  const [editing, setEditing] = useState(false)
  const remove = (work: () => Promise<unknown>) => {
    work().catch((error: unknown) => {
      showToast(describeError(error, 'Unable to delete the price.'), 'error')
    })
  }
  const rowActions = (onDelete: () => void) => (
    <td>
      {access.prices && <Button size="sm" onClick={() => { setEditing(true) }}>Edit</Button>}
      <Button size="sm" variant="danger" onClick={onDelete}>Delete</Button>
    </td>
  )
  const data = prices.data
  return (
    <>
      <Card title="Price Levels">
        {!data || data.priceLevels.length === 0 ? (
          <p className="catalogue-sub">{prices.isLoading ? 'Loading prices…' : 'No price levels defined for this product.'}</p>
        ) : (
          <table className="kit-table">
            <thead><tr><th>Description</th><th>Quantity</th><th>Retail</th><th>Bulk</th><th><span className="kit-visually-hidden">Actions</span></th></tr></thead>
            <tbody>
              {data.priceLevels.map((level) => (
                <tr key={level.priceId}>
                  <td>{level.description}</td><td>{level.quantity}</td><td>{money(level.price)}</td><td>{money(level.quantity * level.price)}</td>
                  {rowActions(() => { remove(() => writes.removeLevel.mutateAsync({ id: product.id, priceId: level.priceId })) })}
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </Card>
      <Card title="Wholesales">
        {!data || data.wholesales.length === 0 ? (
          <p className="catalogue-sub">{prices.isLoading ? 'Loading prices…' : 'No wholesale definitions for this product.'}</p>
        ) : (
          <table className="kit-table">
            <thead><tr><th>Code</th><th>Description</th><th>Quantity</th><th>Retail</th><th>Price</th><th><span className="kit-visually-hidden">Actions</span></th></tr></thead>
            <tbody>
              {data.wholesales.map((row) => (
                <tr key={row.wholeSaleId}>
                  <td>{row.code}</td><td>{row.description}</td><td>{row.quantity}</td><td>{money(unitPriceOf(row.price, row.quantity))}</td><td>{money(row.price)}</td>
                  {rowActions(() => { remove(() => writes.removeWholesale.mutateAsync({ id: product.id, wholeSaleId: row.wholeSaleId })) })}
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </Card>
      <Card title="Price Profiles">
        {!data || data.profiles.length === 0 ? (
          <p className="catalogue-sub">{prices.isLoading ? 'Loading prices…' : 'No price profiles assigned to this product.'}</p>
        ) : (
          <table className="kit-table">
            <thead><tr><th>Profile</th><th>Pricing Mode</th><th>Price</th></tr></thead>
            <tbody>
              {data.profiles.map((profile) => (
                <tr key={profile.profileId}><td>{profile.description}</td><td>{formulaText(profile, 'Custom')}</td><td>{money(profile.price)}</td></tr>
              ))}
            </tbody>
          </table>
        )}
      </Card>
      {editing && <PriceEditorDialog product={product} access={access} reload={() => prices.refetch({ throwOnError: true })} onClose={() => { setEditing(false) }} />}
    </>
  )
}
