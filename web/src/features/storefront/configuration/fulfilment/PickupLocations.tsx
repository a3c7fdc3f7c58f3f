import { Trash2 } from 'lucide-react'
import { Button, IconButton } from '../../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../../kit/Field.tsx'
import { Group } from '../formParts.tsx'
import type { PickupLocation } from '../logisticsDocument.ts'

const blank = (): PickupLocation => ({ name: '', address: '', phone: '', note: '', outletId: null })

export function PickupLocations({ locations, outlets, onChange }: { locations: readonly PickupLocation[]; outlets: readonly { id: number; name: string }[]; onChange: (next: PickupLocation[]) => void }) {
  const change = (index: number, part: Partial<PickupLocation>) => { onChange(locations.map((place, at) => (at === index ? { ...place, ...part } : place))) }
  return (
    <Group title="Pickup locations">
      {locations.length === 0 && <p className="sf-note">No pickup locations yet.</p>}
      {locations.map((place, index) => (
        <div key={index} className="sf-row" aria-label={`Pickup location ${String(index + 1)}`} role="group">
          <TextField label="Name" required value={place.name} onChange={(event) => { change(index, { name: event.target.value }) }} />
          <TextField label="Address" required value={place.address} onChange={(event) => { change(index, { address: event.target.value }) }} />
          <TextField label="Phone" type="tel" value={place.phone} onChange={(event) => { change(index, { phone: event.target.value }) }} />
          <TextField label="Note" value={place.note} onChange={(event) => { change(index, { note: event.target.value }) }} />
          <Field label="Outlet">
            {({ id }) => (
              <Select id={id} value={place.outletId === null ? '' : String(place.outletId)} onChange={(event) => { change(index, { outletId: event.target.value === '' ? null : Number(event.target.value) }) }}>
                <option value="">Any outlet</option>
                {outlets.map((outlet) => <option key={outlet.id} value={outlet.id}>{outlet.name}</option>)}
              </Select>
            )}
          </Field>
          <IconButton label={`Remove pickup location ${String(index + 1)}`} icon={<Trash2 size={16} />} onClick={() => { onChange(locations.filter((_, at) => at !== index)) }} />
        </div>
      ))}
      <Button size="sm" onClick={() => { onChange([...locations, blank()]) }}>Add pickup location</Button>
    </Group>
  )
}
