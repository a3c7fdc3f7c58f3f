import { Trash2 } from 'lucide-react'
import { IconButton } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { TimeZones, timeZoneText, type Gateway, type OutletMapping } from './gatewayModel.ts'
import { IdList } from './IdList.tsx'

interface MappingCardProps {
  gateway: Gateway
  index: number
  card: OutletMapping
  outlets: readonly { outletId: string; description: string }[]
  disabled: boolean
  onOutlet: (outletId: string) => void
  onChange: (card: OutletMapping) => void
  onRemove: () => void
}

// One outlet's payment time zone and the gateway's IDs there.
export function MappingCard({ gateway, index, card, outlets, disabled, onOutlet, onChange, onRemove }: MappingCardProps) {
  const name = outlets.find((outlet) => outlet.outletId === card.outletId)?.description ?? `Mapping ${String(index + 1)}`
  return (
    <article className="integrations-card gateway-mapping" aria-label={name}>
      <div className="gateway-mapping__head">
        <Field label="Outlet">
          {({ id }) => (
            <Select id={id} value={card.outletId} disabled={disabled} onChange={(event) => { onOutlet(event.target.value) }}>
              <option value="">Choose an outlet</option>
              {outlets.map((outlet) => (
                <option key={outlet.outletId} value={outlet.outletId}>
                  {outlet.description}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <Field label="Payment time zone">
          {({ id }) => (
            <Select id={id} value={String(card.timezone)} disabled={disabled} onChange={(event) => { onChange({ ...card, timezone: Number(event.target.value) }) }}>
              {TimeZones.map((hours) => (
                <option key={hours} value={hours}>
                  {timeZoneText(hours)}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <IconButton label={`Remove ${name}`} icon={<Trash2 size={16} aria-hidden />} disabled={disabled} onClick={onRemove} />
      </div>
      <IdList label={gateway.idsLabel} ids={card.ids} disabled={disabled} onChange={(ids) => { onChange({ ...card, ids }) }} />
      {gateway.terminals && <IdList label="POS terminal IDs" ids={card.terminals} disabled={disabled} onChange={(terminals) => { onChange({ ...card, terminals }) }} />}
    </article>
  )
}
