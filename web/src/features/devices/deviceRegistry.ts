import { settings } from '../../platform/config/settings.ts'
import { authenticatedHeaders } from '../../platform/auth/authenticatedJsonHeaders.ts'
import { ApiResponseHandler } from '../../platform/api/responseHandler.ts'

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

export async function getRegisteredDevices(forceRefresh = false): Promise<DeviceList> {
  const response = await fetch(`${settings.apiBaseUrl}/devices${forceRefresh ? '?forceRefresh=true' : ''}`, {
    headers: authenticatedHeaders(),
  })
  const reply = (await ApiResponseHandler.handleResponse(response, 'Get Devices')) as Partial<DeviceList> | null
  return { outlets: reply?.outlets ?? [], unmatchedPosRecords: reply?.unmatchedPosRecords ?? [] }
}

export async function deactivateDevice(deviceId: string, outletId: string | number): Promise<unknown> {
  const response = await fetch(`${settings.apiBaseUrl}/devices/${encodeURIComponent(deviceId)}/deactivate`, {
    method: 'POST',
    headers: authenticatedHeaders(false),
    body: JSON.stringify({ outletId }),
  })
  return ApiResponseHandler.handleResponse(response, 'Deregister Device')
}
