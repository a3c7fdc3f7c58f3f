import { receivedMoneyText } from '../../frontDesk/exactMoney.ts'
import type { RoomType } from '../../hotelReaders.ts'
import { PropertyList, type PropertyKindView } from '../PropertyList.tsx'
import { roomTypeRefusal } from '../roomTypeLines.ts'
import type { PropertyTabProps } from './propertyTab.ts'
import { RoomTypeFields } from './RoomTypeFields.tsx'

const roomTypes: PropertyKindView<RoomType> = {
  kind: 'room-types',
  singular: 'room type',
  rows: (property) => property.roomTypes,
  columns: [
    { title: 'Code', cell: (row) => row.code },
    { title: 'Description', cell: (row) => row.description },
    { title: 'Nightly price', cell: (row) => receivedMoneyText(row.price) },
  ],
  searched: (row) => [row.code, row.description],
  nameOf: (row) => row.description,
  blank: () => ({ id: 0, no: 1, code: '', description: '', price: 0, statusId: 1, consumables: [], profilePrices: [] }),
  note: 'Room type prices and consumables apply to new reservations only.',
  Fields: ({ value, onChange, lookups }) => <RoomTypeFields value={value} onChange={onChange} lookups={lookups} />,
  refusal: (row, lookups) =>
    roomTypeRefusal(
      row.consumables,
      row.profilePrices,
      lookups.products.map((product) => product.id),
    ),
  bodyOf: (row) => ({
    id: row.id,
    description: row.description.trim(),
    code: row.code.trim(),
    price: row.price,
    consumables: row.consumables.map((line) => ({ productId: line.productId, quantity: line.quantity })),
    profilePrices: row.profilePrices.map((line) => ({ profileId: line.profileId, price: line.price })),
  }),
}

export const RoomTypesTab = (props: PropertyTabProps) => <PropertyList view={roomTypes} {...props} />
