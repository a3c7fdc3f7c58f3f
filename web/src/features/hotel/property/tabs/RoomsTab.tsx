import { Field, Select, TextField } from '../../../../kit/Field.tsx'
import { PropertyList, type PropertyKindView } from '../PropertyList.tsx'
import { roomStatusName, type Property } from '../../hotelReaders.ts'
import type { PropertyTabProps } from './propertyTab.ts'
import { isolatedText } from '../../../../kit/isolatedText.ts'

type Room = Property['rooms'][number]

// Floors are offered with their building: "{building} / {floor}".
const floorName = (property: Property, floorId: number): string => {
  const floor = property.floors.find((candidate) => candidate.id === floorId)
  if (!floor) return '—'
  const building = property.buildings.find((candidate) => candidate.id === floor.buildingId)?.description
  return `${building === undefined ? '—' : isolatedText(building)} / ${isolatedText(floor.description)}`
}

const rooms: PropertyKindView<Room> = {
  kind: 'rooms',
  singular: 'room',
  rows: (property) => property.rooms,
  columns: [
    { title: 'No', cell: (row) => row.no },
    { title: 'Code', cell: (row) => row.code },
    { title: 'Description', cell: (row) => row.description },
    { title: 'Room type', cell: (row, property) => property.roomTypes.find((type) => type.id === row.roomTypeId)?.description ?? '—' },
    { title: 'Status', cell: (row) => roomStatusName(row.statusId) },
  ],
  searched: (row) => [row.code, row.no, row.description],
  nameOf: (row) => row.code,
  blank: () => ({ id: 0, no: 1, code: '', description: '', floorId: 0, roomTypeId: 0, statusId: 1 }),
  note: 'Configure buildings and floors before rooms. A room’s cleaning and operational status are managed in Housekeeping.',
  Fields: ({ value, onChange, property }) => (
    <>
      <TextField label="Number" type="number" min={1} value={value.no} onChange={(event) => { onChange({ ...value, no: Number(event.target.value) }) }} />
      <TextField label="Code" maxLength={20} required value={value.code} onChange={(event) => { onChange({ ...value, code: event.target.value }) }} />
      <TextField label="Description" maxLength={50} required value={value.description} onChange={(event) => { onChange({ ...value, description: event.target.value }) }} />
      <Field label="Floor">
        {({ id }) => (
          <Select id={id} required value={String(value.floorId)} onChange={(event) => { onChange({ ...value, floorId: Number(event.target.value) }) }}>
            <option value="0">Choose a floor</option>
            {property.floors.map((floor) => (
              <option key={floor.id} value={String(floor.id)}>
                {floorName(property, floor.id)}
              </option>
            ))}
          </Select>
        )}
      </Field>
      <Field label="Room type">
        {({ id }) => (
          <Select id={id} required value={String(value.roomTypeId)} onChange={(event) => { onChange({ ...value, roomTypeId: Number(event.target.value) }) }}>
            <option value="0">Choose a room type</option>
            {property.roomTypes.map((type) => (
              <option key={type.id} value={String(type.id)}>
                {type.description}
              </option>
            ))}
          </Select>
        )}
      </Field>
    </>
  ),
  bodyOf: (row) => ({ id: row.id, description: row.description.trim(), no: row.no, code: row.code.trim(), floorId: row.floorId, roomTypeId: row.roomTypeId }),
}

export const RoomsTab = (props: PropertyTabProps) => <PropertyList view={rooms} {...props} />
