import { ArrowDown, ArrowUp, Trash2 } from 'lucide-react'
import { IconButton } from '../../../../kit/Button.tsx'
import { Field, Select } from '../../../../kit/Field.tsx'
import type { FulfilmentPreference } from '../configDocument.ts'
import type { OutletWithStores } from '../configurationService.ts'
import { Group } from '../formParts.tsx'
import { moved } from '../shopOptions.ts'
import { isolatedText } from '../../../../kit/isolatedText.ts'

function OrderButtons({ name, index, count, onMove, onRemove }: { name: string; index: number; count: number; onMove: (to: number) => void; onRemove: () => void }) {
  return (
    <>
      <IconButton size="sm" label={`Move ${isolatedText(name)} up`} icon={<ArrowUp size={14} />} disabled={index === 0} onClick={() => { onMove(index - 1) }} />
      <IconButton size="sm" label={`Move ${isolatedText(name)} down`} icon={<ArrowDown size={14} />} disabled={index === count - 1} onClick={() => { onMove(index + 1) }} />
      <IconButton size="sm" label={`Remove ${isolatedText(name)}`} icon={<Trash2 size={14} />} onClick={onRemove} />
    </>
  )
}

function AddChoice({ label, choices, onAdd }: { label: string; choices: readonly { id: number; name: string }[]; onAdd: (id: number) => void }) {
  if (choices.length === 0) return null
  return (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value="" onChange={(event) => { if (event.target.value !== '') onAdd(Number(event.target.value)) }}>
          <option value="">Choose…</option>
          {choices.map((choice) => <option key={choice.id} value={choice.id}>{choice.name}</option>)}
        </Select>
      )}
    </Field>
  )
}

// Which outlet fulfils an order first, and from which of its stores: listed
// ones in their order, the unlisted ones after them.
export function FulfilmentPriority({ outlets, preferences, onChange }: { outlets: readonly OutletWithStores[]; preferences: readonly FulfilmentPreference[]; onChange: (next: FulfilmentPreference[]) => void }) {
  if (outlets.length <= 1) return null
  const nameOf = (id: number) => outlets.find((outlet) => outlet.id === id)?.name ?? `Outlet ${String(id)}`
  const change = (index: number, storeIds: number[]) => { onChange(preferences.map((entry, at) => (at === index ? { ...entry, storeIds } : entry))) }
  return (
    <Group title="Fulfilment priority">
      <p className="sf-note">Outlets first in the list fulfil first; stores first in an outlet’s list are used first. Unlisted ones are fallbacks.</p>
      <ol className="sf-order" aria-label="Fulfilment priority">
        {preferences.map((entry, index) => {
          const outlet = outlets.find((each) => each.id === entry.outletId)
          const storeName = (id: number) => outlet?.stores.find((store) => store.id === id)?.name ?? `Store ${String(id)}`
          return (
            <li key={entry.outletId} className="sf-priority">
              <div className="sf-priority__head">
                <strong>{nameOf(entry.outletId)}</strong>
                <OrderButtons name={nameOf(entry.outletId)} index={index} count={preferences.length} onMove={(to) => { onChange(moved(preferences, index, to)) }} onRemove={() => { onChange(preferences.filter((_, at) => at !== index)) }} />
              </div>
              <ol className="sf-order sf-order--inner" aria-label={`${isolatedText(nameOf(entry.outletId))} stores`}>
                {entry.storeIds.map((storeId, at) => (
                  <li key={storeId}>
                    <span className="sf-order__label">{storeName(storeId)}</span>
                    <OrderButtons name={storeName(storeId)} index={at} count={entry.storeIds.length} onMove={(to) => { change(index, moved(entry.storeIds, at, to)) }} onRemove={() => { change(index, entry.storeIds.filter((id) => id !== storeId)) }} />
                  </li>
                ))}
              </ol>
              <AddChoice label={`Add a store of ${isolatedText(nameOf(entry.outletId))}`} choices={(outlet?.stores ?? []).filter((store) => !entry.storeIds.includes(store.id))} onAdd={(id) => { change(index, [...entry.storeIds, id]) }} />
            </li>
          )
        })}
      </ol>
      <AddChoice label="Add an outlet" choices={outlets.filter((outlet) => !preferences.some((entry) => entry.outletId === outlet.id))} onAdd={(id) => { onChange([...preferences, { outletId: id, storeIds: [] }]) }} />
    </Group>
  )
}
