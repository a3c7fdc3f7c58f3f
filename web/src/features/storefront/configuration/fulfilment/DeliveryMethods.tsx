import { TextField } from '../../../../kit/Field.tsx'
import { Group, Toggle } from '../formParts.tsx'
import { AliasLength, type BrisklaneLogistics } from '../logisticsDocument.ts'

type Edit = (change: Partial<BrisklaneLogistics>) => void

const Methods = [
  { title: 'Pickup', on: 'pickupEnabled', note: 'pickupNote', alias: 'pickupAlias' },
  { title: 'Doorstep Delivery', on: 'doorstepEnabled', note: 'doorstepNote', alias: 'doorstepAlias', weight: 'doorstepMinWeight', perKg: 'doorstepPricePerKg' },
  { title: 'Park Delivery', on: 'parkEnabled', note: 'parkNote', alias: 'parkAlias', weight: 'parkMinWeight', perKg: 'parkPricePerKg' },
] as const

const numberOrNull = (typed: string): number | null => (typed.trim() === '' || !Number.isFinite(Number(typed)) ? null : Number(typed))

// The three ways an order reaches its customer, each on or off with its note,
// its display name and, for deliveries, the weight pricing.
export function DeliveryMethods({ logistics, edit }: { logistics: BrisklaneLogistics; edit: Edit }) {
  return (
    <Group title="Delivery methods">
      {Methods.map((method) => (
        <div key={method.title} className="sf-method">
          <Toggle label={method.title} checked={logistics[method.on]} onChange={(next) => { edit({ [method.on]: next }) }} />
          <div className="sf-grid">
            <TextField label={`${method.title} display name`} maxLength={AliasLength} placeholder={method.title} value={logistics[method.alias]} onChange={(event) => { edit({ [method.alias]: event.target.value }) }} />
            <TextField label={`${method.title} note`} value={logistics[method.note]} onChange={(event) => { edit({ [method.note]: event.target.value }) }} />
            {'weight' in method && (
              <>
                <TextField label={`${method.title} minimum weight (kg)`} type="number" min={0} value={logistics[method.weight] ?? ''} onChange={(event) => { edit({ [method.weight]: numberOrNull(event.target.value) }) }} />
                <TextField label={`${method.title} price per additional kg (₦)`} type="number" min={0} value={logistics[method.perKg] ?? ''} onChange={(event) => { edit({ [method.perKg]: numberOrNull(event.target.value) }) }} />
              </>
            )}
          </div>
        </div>
      ))}
    </Group>
  )
}
