import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { Acknowledged } from '../../platform/api/acknowledged.ts'

export interface RegisteredDevice {
  id: string
  description: string
  pointOfSaleId?: string | number | null
  isActive: boolean
  isCurrentDevice: boolean
}
export interface DeviceOutlet {
  outletId: string | number
  outletName: string
  devices: RegisteredDevice[]
}
export interface UnmatchedPosRecord {
  pointOfSaleId: string | number
  serialNo: string
  description: string
}
export interface DeviceList {
  outlets: DeviceOutlet[]
  unmatchedPosRecords: UnmatchedPosRecord[]
}

const Id = z.union([z.string(), z.number()])
const Device = z.looseObject({
  id: z.string(),
  description: z.string().catch(''),
  pointOfSaleId: Id.nullable().optional(),
  isActive: z.boolean().catch(false),
  isCurrentDevice: z.boolean().catch(false),
}) satisfies z.ZodType<RegisteredDevice>
const Outlet = z.looseObject({ outletId: Id, outletName: z.string().catch(''), devices: z.array(Device).catch([]) }) satisfies z.ZodType<DeviceOutlet>
const Unmatched = z.looseObject({ pointOfSaleId: Id, serialNo: z.string().catch(''), description: z.string().catch('') }) satisfies z.ZodType<UnmatchedPosRecord>
const DeviceListReply = z
  .looseObject({ outlets: z.array(Outlet).optional(), unmatchedPosRecords: z.array(Unmatched).optional() })
  .nullable()
  .transform((reply): DeviceList => ({ outlets: reply?.outlets ?? [], unmatchedPosRecords: reply?.unmatchedPosRecords ?? [] }))

const getDevices = endpoint({ method: 'GET', path: (query: string) => `/devices${query}`, reply: DeviceListReply, label: 'Get Devices' })
const deregister = endpoint({ method: 'POST', safety: 'plain', path: (deviceId: string) => `/devices/${encodeURIComponent(deviceId)}/deactivate`, reply: Acknowledged, label: 'Deregister Device', withoutOutlet: true })

export const getRegisteredDevices = (forceRefresh = false): Promise<DeviceList> => getDevices({ params: forceRefresh ? '?forceRefresh=true' : '' })

export const deactivateDevice = (deviceId: string, outletId: string | number): Promise<Acknowledged> => deregister({ params: deviceId, body: { outletId } })
