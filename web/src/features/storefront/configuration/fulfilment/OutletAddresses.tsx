import { useState } from 'react'
import { ApiError } from '../../../../platform/api/apiError.ts'
import { Button } from '../../../../kit/Button.tsx'
import { TextField } from '../../../../kit/Field.tsx'
import { showToast } from '../../../../kit/toastStore.ts'
import { ConfigurationService } from '../configurationService.ts'
import { Group } from '../formParts.tsx'
import type { OutletAddress } from '../logisticsDocument.ts'
import { isolatedText } from '../../../../kit/isolatedText.ts'

// A failure that reached the service is its answer; anything else is the connection.
async function located(address: string): Promise<{ lat: number; lng: number } | string> {
  try {
    return (await ConfigurationService.geocode(address)) ?? 'Address not found. Try a more specific address.'
  } catch (error) {
    return error instanceof ApiError && error.status !== 0 ? 'Address not found. Try a more specific address.' : 'Geocoding failed. Check your connection.'
  }
}

function OutletAddressRow({ name, entry, onChange }: { name: string; entry: OutletAddress; onChange: (next: OutletAddress) => void }) {
  const [busy, setBusy] = useState<'geocode' | 'save' | null>(null)
  const geocode = async () => {
    setBusy('geocode')
    const point = await located(entry.address.trim())
    setBusy(null)
    if (typeof point === 'string') showToast(point, 'error')
    else onChange({ ...entry, latitude: point.lat, longitude: point.lng })
  }
  const save = async () => {
    setBusy('save')
    try {
      await ConfigurationService.saveOutletAddress(entry.outletId, entry.address.trim())
      showToast('Address saved', 'success')
    } catch {
      showToast('Failed to save address', 'error')
    } finally {
      setBusy(null)
    }
  }
  const placed = entry.latitude !== null && entry.longitude !== null
  return (
    <div className="sf-row" role="group" aria-label={`${isolatedText(name)} address`}>
      <TextField label={<><bdi>{name}</bdi> address</>} value={entry.address} onChange={(event) => { onChange({ ...entry, address: event.target.value }) }} />
      <span className="sf-note">{placed ? `${String(entry.latitude)}, ${String(entry.longitude)}` : 'No coordinates'}</span>
      <Button size="sm" busy={busy === 'geocode'} disabled={busy !== null || entry.address.trim() === ''} onClick={() => void geocode()}>Get Coordinates</Button>
      <Button size="sm" busy={busy === 'save'} disabled={busy !== null || entry.address.trim() === ''} onClick={() => void save()}>Save address</Button>
    </div>
  )
}

export function OutletAddresses({ outlets, addresses, onChange }: { outlets: readonly { id: number; name: string }[]; addresses: readonly OutletAddress[]; onChange: (next: OutletAddress[]) => void }) {
  if (outlets.length === 0) return null
  const entryOf = (outletId: number): OutletAddress => addresses.find((entry) => entry.outletId === outletId) ?? { outletId, address: '', latitude: null, longitude: null }
  const replace = (next: OutletAddress) => { onChange([...addresses.filter((entry) => entry.outletId !== next.outletId), next]) }
  return (
    <Group title="Outlet addresses">
      {outlets.map((outlet) => <OutletAddressRow key={outlet.id} name={outlet.name} entry={entryOf(outlet.id)} onChange={replace} />)}
    </Group>
  )
}
