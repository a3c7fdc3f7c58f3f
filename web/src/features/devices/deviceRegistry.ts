import { z } from 'zod'
import { ApiClient } from '../../platform/api/apiClient.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { signedIn } from '../../platform/auth/signedIn.ts'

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

export async function getRegisteredDevices(forceRefresh = false): Promise<DeviceList> {
  const reply = await ApiClient.get(`/devices${forceRefresh ? '?forceRefresh=true' : ''}`, { ...signedIn(), reply: 'body', label: 'Get Devices' })
  return readReply(DeviceListReply, reply.data, 'Get Devices')
}

export async function deactivateDevice(deviceId: string, outletId: string | number): Promise<unknown> {
  const reply = await ApiClient.post(`/devices/${encodeURIComponent(deviceId)}/deactivate`, { outletId }, {
    ...signedIn(false),
    reply: 'body',
    label: 'Deregister Device',
  })
  return reply.data
}
