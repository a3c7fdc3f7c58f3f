import { TextField } from '../../../../kit/Field.tsx'
import { PropertyList, type PropertyKindView } from '../PropertyList.tsx'
import type { Property } from '../../hotelReaders.ts'
import type { PropertyTabProps } from './propertyTab.ts'

type Building = Property['buildings'][number]

const buildings: PropertyKindView<Building> = {
  kind: 'buildings',
  singular: 'building',
  rows: (property) => property.buildings,
  columns: [
    { title: 'No', cell: (row) => row.no },
    { title: 'Description', cell: (row) => row.description },
  ],
  searched: (row) => [row.no, row.description],
  nameOf: (row) => row.description,
  blank: () => ({ id: 0, no: 1, description: '' }),
  note: 'Configure buildings and floors before rooms.',
  Fields: ({ value, onChange }) => (
    <>
      <TextField label="Number" type="number" min={1} value={value.no} onChange={(event) => { onChange({ ...value, no: Number(event.target.value) }) }} />
      <TextField label="Description" maxLength={50} required value={value.description} onChange={(event) => { onChange({ ...value, description: event.target.value }) }} />
    </>
  ),
  bodyOf: (row) => ({ id: row.id, description: row.description.trim(), no: row.no }),
}

export const BuildingsTab = (props: PropertyTabProps) => <PropertyList view={buildings} {...props} />
