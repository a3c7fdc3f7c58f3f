import type { DeviceList } from './deviceRegistry.ts'

export interface DeviceRow {
  id: string
  description: string
  pointOfSaleId: string
  isActive: boolean
  isCurrentDevice: boolean
  outletId: string | number
}
export type DeviceTab = 'all' | 'active' | 'offline' | 'local'

export function deviceRows(list: DeviceList, outletFilter: string): DeviceRow[] {
  return list.outlets
    .filter((outlet) => outletFilter === 'all' || String(outlet.outletId) === outletFilter)
    .flatMap((outlet) =>
      outlet.devices.map((device) => ({
        id: device.id,
        description: device.description,
        pointOfSaleId: device.pointOfSaleId === undefined || device.pointOfSaleId === null ? '—' : String(device.pointOfSaleId),
        isActive: device.isActive,
        isCurrentDevice: device.isCurrentDevice,
        outletId: outlet.outletId,
      })),
    )
}

export function searchRows(rows: readonly DeviceRow[], search: string): DeviceRow[] {
  const needle = search.trim().toLowerCase()
  if (needle === '') return [...rows]
  return rows.filter((row) => `${row.description} ${row.id} ${row.pointOfSaleId}`.toLowerCase().includes(needle))
}

export function tabRows(rows: readonly DeviceRow[], tab: DeviceTab): DeviceRow[] {
  if (tab === 'active') return rows.filter((row) => row.isActive)
  if (tab === 'offline') return rows.filter((row) => !row.isActive)
  return [...rows]
}
