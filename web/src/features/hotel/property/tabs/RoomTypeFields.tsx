import { Button } from '../../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../../kit/Field.tsx'
import type { Lookups, RoomType } from '../../hotelReaders.ts'
import { withConsumable, withRate } from '../roomTypeLines.ts'

interface Props {
  value: RoomType
  onChange: (value: RoomType) => void
  lookups: Lookups
}

const ProductsNote = 'Only active products marked Room Consumable are available. Enable this flag in Products, then refresh Room Management. Search by name; up to 50 matches are shown.'

// A room type: its code, description and nightly price, the consumables used per night and its rate per price profile.
export function RoomTypeFields({ value, onChange, lookups }: Props) {
  const unlistedProducts = lookups.products.filter((product) => !value.consumables.some((line) => line.productId === product.id))
  const unlistedProfiles = lookups.priceProfiles.filter((profile) => !value.profilePrices.some((line) => line.profileId === profile.id))
  const productName = (id: number): string => lookups.products.find((product) => product.id === id)?.name ?? `Product ${String(id)} (no longer available)`
  return (
    <>
      <TextField label="Code" maxLength={20} required value={value.code} onChange={(event) => { onChange({ ...value, code: event.target.value }) }} />
      <TextField label="Description" maxLength={50} required value={value.description} onChange={(event) => { onChange({ ...value, description: event.target.value }) }} />
      <TextField label="Price per night" type="number" min={0} step={0.01} value={value.price} onChange={(event) => { onChange({ ...value, price: Number(event.target.value) }) }} />
      <fieldset className="hotel-lines">
        <legend>Consumables per night</legend>
        <p className="hotel-note">{ProductsNote}</p>
        {value.consumables.map((line) => (
          <div key={line.productId} className="hotel-actions">
            <TextField
              label={productName(line.productId)}
              type="number"
              min={0.0001}
              step={0.0001}
              value={line.quantity}
              onChange={(event) => {
                onChange({ ...value, consumables: value.consumables.map((entry) => (entry.productId === line.productId ? { ...entry, quantity: Number(event.target.value) } : entry)) })
              }}
            />
            <Button size="sm" onClick={() => { onChange({ ...value, consumables: value.consumables.filter((entry) => entry.productId !== line.productId) }) }}>
              Remove
            </Button>
          </div>
        ))}
        <Field label="Add product" help={unlistedProducts.length === 0 ? 'All eligible products have been added.' : undefined}>
          {({ id, describedBy }) => (
            <Select id={id} aria-describedby={describedBy} value="" disabled={unlistedProducts.length === 0} onChange={(event) => { onChange({ ...value, consumables: withConsumable(value.consumables, Number(event.target.value)) }) }}>
              <option value="">Choose a product</option>
              {unlistedProducts.slice(0, 50).map((product) => (
                <option key={product.id} value={String(product.id)}>
                  {product.name}
                </option>
              ))}
            </Select>
          )}
        </Field>
      </fieldset>
      <fieldset className="hotel-lines">
        <legend>Rates per price profile</legend>
        {value.profilePrices.map((line) => (
          <div key={line.profileId} className="hotel-actions">
            <TextField
              label={lookups.priceProfiles.find((profile) => profile.id === line.profileId)?.name ?? `Profile ${String(line.profileId)}`}
              type="number"
              min={0}
              step={0.01}
              value={line.price}
              onChange={(event) => {
                onChange({ ...value, profilePrices: value.profilePrices.map((entry) => (entry.profileId === line.profileId ? { ...entry, price: Number(event.target.value) } : entry)) })
              }}
            />
            <Button size="sm" onClick={() => { onChange({ ...value, profilePrices: value.profilePrices.filter((entry) => entry.profileId !== line.profileId) }) }}>
              Remove
            </Button>
          </div>
        ))}
        <Field label="Add price profile" help={unlistedProfiles.length === 0 ? 'All price profiles have been added.' : undefined}>
          {({ id, describedBy }) => (
            <Select id={id} aria-describedby={describedBy} value="" disabled={unlistedProfiles.length === 0} onChange={(event) => { onChange({ ...value, profilePrices: withRate(value.profilePrices, Number(event.target.value)) }) }}>
              <option value="">Choose a price profile</option>
              {unlistedProfiles.map((profile) => (
                <option key={profile.id} value={String(profile.id)}>
                  {profile.name}
                </option>
              ))}
            </Select>
          )}
        </Field>
      </fieldset>
    </>
  )
}
