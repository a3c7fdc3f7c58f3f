import type { ReactNode } from 'react'
import { Trash2 } from 'lucide-react'
import { Button, IconButton } from '../../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../../kit/Field.tsx'
import { Group } from '../formParts.tsx'
import { nairaCost, type DeliveryArea } from '../logisticsDocument.ts'

interface Region {
  name: string
  cost: number | string
  note: string
  serviceProvider: 'chowdeck' | 'gig' | null
  areas: DeliveryArea[]
}

function AreaRows({ region, areas, onChange }: { region: string; areas: readonly DeliveryArea[]; onChange: (next: DeliveryArea[]) => void }) {
  const change = (index: number, part: Partial<DeliveryArea>) => { onChange(areas.map((area, at) => (at === index ? { ...area, ...part } : area))) }
  return (
    <div className="sf-areas">
      {areas.map((area, index) => (
        <div key={index} className="sf-row" role="group" aria-label={`${region} area ${String(index + 1)}`}>
          <TextField label="Area" required value={area.name} onChange={(event) => { change(index, { name: event.target.value }) }} />
          <TextField label="Cost (₦)" inputMode="decimal" value={String(area.cost)} help={nairaCost(area.cost)} onChange={(event) => { change(index, { cost: event.target.value }) }} />
          <TextField label="Note" value={area.note} onChange={(event) => { change(index, { note: event.target.value }) }} />
          <IconButton label={`Remove ${region} area ${String(index + 1)}`} icon={<Trash2 size={16} />} onClick={() => { onChange(areas.filter((_, at) => at !== index)) }} />
        </div>
      ))}
      <Button size="sm" variant="ghost" onClick={() => { onChange([...areas, { name: '', cost: 0, note: '' }]) }}>Add area</Button>
    </div>
  )
}

// Delivery regions with their base cost and their areas; `extra` draws the
// members one kind of region has besides.
export function DeliveryRegions<R extends Region>({ title, regions, blank, extra, onChange }: {
  title: string
  regions: readonly R[]
  blank: () => R
  extra: (region: R, change: (part: Partial<R>) => void) => ReactNode
  onChange: (next: R[]) => void
}) {
  const change = (index: number, part: Partial<R>) => { onChange(regions.map((region, at) => (at === index ? { ...region, ...part } : region))) }
  return (
    <Group title={title}>
      {regions.length === 0 && <p className="sf-note">No regions yet.</p>}
      {regions.map((region, index) => {
        const name = region.name.trim() === '' ? `Region ${String(index + 1)}` : region.name
        return (
          <div key={index} className="sf-region" role="group" aria-label={`${title}: ${name}`}>
            <div className="sf-region__head">
              <strong>{name}</strong>
              <span className="sf-note">{nairaCost(region.cost)}</span>
              <IconButton label={`Remove ${name}`} icon={<Trash2 size={16} />} onClick={() => { onChange(regions.filter((_, at) => at !== index)) }} />
            </div>
            <div className="sf-grid">
              <TextField label="Region" required value={region.name} onChange={(event) => { change(index, { name: event.target.value } as Partial<R>) }} />
              <TextField label="Base cost (₦)" inputMode="decimal" value={String(region.cost)} onChange={(event) => { change(index, { cost: event.target.value } as Partial<R>) }} />
              <TextField label="Note" value={region.note} onChange={(event) => { change(index, { note: event.target.value } as Partial<R>) }} />
              <Field label="Service provider">
                {({ id }) => (
                  <Select id={id} value={region.serviceProvider ?? ''} onChange={(event) => { change(index, { serviceProvider: event.target.value === '' ? null : event.target.value } as Partial<R>) }}>
                    <option value="">None</option>
                    <option value="chowdeck">Chowdeck</option>
                    <option value="gig">GIG Logistics</option>
                  </Select>
                )}
              </Field>
              {extra(region, (part) => { change(index, part) })}
            </div>
            <AreaRows region={name} areas={region.areas} onChange={(areas) => { change(index, { areas } as Partial<R>) }} />
          </div>
        )
      })}
      <Button size="sm" onClick={() => { onChange([...regions, blank()]) }}>Add region</Button>
    </Group>
  )
}
