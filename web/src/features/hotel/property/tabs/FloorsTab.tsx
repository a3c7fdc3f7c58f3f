import { Field, Select, TextField } from '../../../../kit/Field.tsx'
import { PropertyList, type PropertyKindView } from '../PropertyList.tsx'
import type { Property } from '../../hotelReaders.ts'
import type { PropertyTabProps } from './propertyTab.ts'

type Floor = Property['floors'][number]

const buildingName = (property: Property, id: number): string => property.buildings.find((building) => building.id === id)?.description ?? '—'

const floors: PropertyKindView<Floor> = {
  kind: 'floors',
  singular: 'floor',
  rows: (property) => property.floors,
  columns: [
    { title: 'No', cell: (row) => row.no },
    { title: 'Description', cell: (row) => row.description },
    { title: 'Building', cell: (row, property) => buildingName(property, row.buildingId) },
  ],
  searched: (row) => [row.no, row.description],
  nameOf: (row) => row.description,
  blank: () => ({ id: 0, no: 1, description: '', buildingId: 0 }),
  note: 'Configure buildings and floors before rooms.',
  Fields: ({ value, onChange, property }) => (
    <>
      <TextField label="Number" type="number" min={1} value={value.no} onChange={(event) => { onChange({ ...value, no: Number(event.target.value) }) }} />
      <TextField label="Description" maxLength={50} required value={value.description} onChange={(event) => { onChange({ ...value, description: event.target.value }) }} />
      <Field label="Building">
        {({ id }) => (
          <Select id={id} required value={String(value.buildingId)} onChange={(event) => { onChange({ ...value, buildingId: Number(event.target.value) }) }}>
            <option value="0">Choose a building</option>
            {property.buildings.map((building) => (
              <option key={building.id} value={String(building.id)}>
                {building.description}
              </option>
            ))}
          </Select>
        )}
      </Field>
    </>
  ),
  bodyOf: (row) => ({ id: row.id, description: row.description.trim(), no: row.no, buildingId: row.buildingId }),
}

export const FloorsTab = (props: PropertyTabProps) => <PropertyList view={floors} {...props} />
