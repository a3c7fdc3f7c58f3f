import { TextField } from '../../../../kit/Field.tsx'
import type { Lookups, RoomType } from '../../hotelReaders.ts'
import { withConsumable, withRate } from '../roomTypeLines.ts'
import { ChosenLines } from './ChosenLines.tsx'

interface Props {
  value: RoomType
  onChange: (value: RoomType) => void
  lookups: Lookups
}

const ProductsNote = 'Only active products marked Room Consumable are available. Enable this flag in Products, then refresh Room Management. Search by name; up to 50 matches are shown.'

// A room type: its code, description and nightly price, the consumables used per night and its rate per price profile.
export function RoomTypeFields({ value, onChange, lookups }: Props) {
  const productName = (id: number): string => lookups.products.find((product) => product.id === id)?.name ?? `Product ${String(id)} (no longer available)`
  const profileName = (id: number): string => lookups.priceProfiles.find((profile) => profile.id === id)?.name ?? `Profile ${String(id)}`
  return (
    <>
      <TextField label="Code" maxLength={20} required value={value.code} onChange={(event) => { onChange({ ...value, code: event.target.value }) }} />
      <TextField label="Description" maxLength={50} required value={value.description} onChange={(event) => { onChange({ ...value, description: event.target.value }) }} />
      <TextField label="Price per night" type="number" min={0} step={0.01} value={value.price} onChange={(event) => { onChange({ ...value, price: Number(event.target.value) }) }} />
      <ChosenLines
        legend="Consumables per night"
        note={ProductsNote}
        lines={value.consumables.map((line) => ({ id: line.productId, label: productName(line.productId), value: line.quantity }))}
        min={0.0001}
        step={0.0001}
        onValue={(id, quantity) => { onChange({ ...value, consumables: value.consumables.map((line) => (line.productId === id ? { ...line, quantity } : line)) }) }}
        onRemove={(id) => { onChange({ ...value, consumables: value.consumables.filter((line) => line.productId !== id) }) }}
        addLabel="Add product"
        placeholder="Choose a product"
        choices={lookups.products.filter((product) => !value.consumables.some((line) => line.productId === product.id))}
        allAddedText="All eligible products have been added."
        onAdd={(id) => { onChange({ ...value, consumables: withConsumable(value.consumables, id) }) }}
        search={{ placeholder: 'Search products by name', limit: 50 }}
      />
      <ChosenLines
        legend="Rates per price profile"
        lines={value.profilePrices.map((line) => ({ id: line.profileId, label: profileName(line.profileId), value: line.price }))}
        min={0}
        step={0.01}
        onValue={(id, price) => { onChange({ ...value, profilePrices: value.profilePrices.map((line) => (line.profileId === id ? { ...line, price } : line)) }) }}
        onRemove={(id) => { onChange({ ...value, profilePrices: value.profilePrices.filter((line) => line.profileId !== id) }) }}
        addLabel="Add price profile"
        placeholder="Choose a price profile"
        choices={lookups.priceProfiles.filter((profile) => !value.profilePrices.some((line) => line.profileId === profile.id))}
        allAddedText="All price profiles have been added."
        onAdd={(id) => { onChange({ ...value, profilePrices: withRate(value.profilePrices, id) }) }}
      />
    </>
  )
}
