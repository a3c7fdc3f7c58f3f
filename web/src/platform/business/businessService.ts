import { ApiError } from '../api/apiError.ts'
import { endpoint } from '../api/endpoint.ts'
import { BusinessContext, getTenantFromHostname, identityHeaders } from '../api/requestIdentity.ts'
import { settings } from '../config/settings.ts'
import { DeviceService } from '../storage/deviceService.ts'
import { LocalDatabase } from '../storage/localDatabase.ts'
import { DeviceDataKey, LocalStorageKey } from '../storage/storageKeys.ts'
import { firstOutletId, isValidCachedRecord, type BusinessInfo } from './businessRecord.ts'
import { BusinessInfoReply, RegisteredDeviceReply, StoredBusinessInfo } from './businessReaders.ts'
import { deviceIdSuffix, SetupDiagnostics } from './setupDiagnostics.ts'

export const RestartSetupQuestion =
  'This will clear all device registration data and restart the setup process. You will need to re-register this device and select an outlet. Continue?'

export type ResetLevel = 'business' | 'outlet' | 'device'

export interface Branding {
  name: string
  logo: string
  primaryColor: string
  secondaryColor: string
  theme: 'light'
}

const DefaultBranding: Branding = { name: 'Quillmar', logo: '/logo.svg', primaryColor: '#1a1a1a', secondaryColor: '#4a5568', theme: 'light' }

async function stored<T>(work: () => Promise<T>, fallback: T): Promise<T> {
  try {
    return await work()
  } catch (error) {
    console.error('BusinessService: local database failure:', error)
    return fallback
  }
}

const put = (key: string, value: unknown): Promise<void> => stored(() => LocalDatabase.setItem(key, value), undefined)
const remove = (key: string): Promise<void> => stored(() => LocalDatabase.removeItem(key), undefined)
const get = (key: string): Promise<unknown> => stored(() => LocalDatabase.getItem(key), null)

function removeSession(): void {
  localStorage.removeItem(LocalStorageKey.accessToken)
  localStorage.removeItem(LocalStorageKey.user)
}

async function forgetBusiness(): Promise<void> {
  await remove(DeviceDataKey.tenantId)
  await remove(DeviceDataKey.businessInfo)
  await remove(DeviceDataKey.outletId)
  await remove(DeviceDataKey.outletName)
}

// A refused business lookup: the body is logged; one that is not JSON reads as
// no connection.
const unreachable = (status: number, body: unknown): string | undefined =>
  body === undefined ? `Unable to connect to server (HTTP ${String(status)}).` : undefined

// That reading is the lookup's own words for the user, not only the error's message.
const shownRefusal = (error: unknown): unknown =>
  error instanceof ApiError && error.kind === 'rejected' && error.response === null && error.serviceText === undefined ? new Error(error.message, { cause: error }) : error

function logRefusal(error: unknown): void {
  if (error instanceof ApiError && error.kind === 'rejected') console.error('BusinessService: API error response:', error.response)
}

// The set-up's calls name the business and the device in their own headers,
// before either is stored; no token goes with them.
const getBusinessInfo = endpoint({
  method: 'GET',
  path: (tenant: string) => `/business/cloud/${encodeURIComponent(tenant)}`,
  reply: BusinessInfoReply,
  label: 'Business information',
  access: 'anonymous',
  options: { failure: unreachable, restartSetup: false },
})
const postDevice = endpoint({ method: 'POST', safety: 'plain', path: '/business/devices', reply: RegisteredDeviceReply, label: 'Device Registration', access: 'anonymous' })

const storedBusinessInfo = async (): Promise<BusinessInfo | null> => StoredBusinessInfo.parse(await get(DeviceDataKey.businessInfo))

function savedDevice(device: { id?: unknown; description?: unknown; pointOfSaleId?: unknown } | null | undefined, name: string) {
  if (!device?.id || device.pointOfSaleId === undefined) return null
  return { id: device.id, description: typeof device.description === 'string' ? device.description : name, pointOfSaleId: device.pointOfSaleId }
}

export const BusinessService = {
  ...BusinessContext,

  getApiHeaders: identityHeaders,

  // Every business shows the product's own branding.
  getTenantConfig(): Branding {
    return { ...DefaultBranding }
  },

  async getSelectedOutletId(): Promise<string | null> {
    return firstOutletId(await get(DeviceDataKey.outletId))
  },
  setSelectedOutletId: (id: string | number): Promise<void> => put(DeviceDataKey.outletId, String(id)),
  clearSelectedOutletId: (): Promise<void> => remove(DeviceDataKey.outletId),

  async getOutletName(): Promise<string | null> {
    const name = await get(DeviceDataKey.outletName)
    return typeof name === 'string' ? name : null
  },
  async setOutletName(name: string): Promise<void> {
    BusinessContext.setCurrentOutletName(name)
    await put(DeviceDataKey.outletName, name)
  },
  clearOutletName: (): Promise<void> => remove(DeviceDataKey.outletName),

  async saveTenantId(id: string): Promise<void> {
    BusinessContext.setCurrentTenant(id)
    await put(DeviceDataKey.tenantId, id)
  },
  async getPersistedTenantId(): Promise<string | null> {
    const id = await get(DeviceDataKey.tenantId)
    return typeof id === 'string' && id !== '' ? id : null
  },
  clearTenantId: (): Promise<void> => remove(DeviceDataKey.tenantId),

  async getCachedBusinessInfo(tenant: string | null = null): Promise<BusinessInfo | null> {
    const record = await storedBusinessInfo()
    if (!tenant) return record
    return isValidCachedRecord(record, tenant) ? record : null
  },
  async setCachedBusinessInfo(record: BusinessInfo): Promise<void> {
    BusinessContext.setCapabilities(record)
    await put(DeviceDataKey.businessInfo, record)
  },
  clearCachedBusinessInfo: (): Promise<void> => remove(DeviceDataKey.businessInfo),

  async fetchBusinessInfo(tenant: string, forceRefresh = false): Promise<BusinessInfo> {
    SetupDiagnostics.log('business-info:start', { tenantId: tenant, forceRefresh, apiBaseUrl: settings.apiBaseUrl })
    try {
      if (!forceRefresh) {
        const cached = await storedBusinessInfo()
        if (isValidCachedRecord(cached, tenant)) {
          SetupDiagnostics.log('business-info:cache-hit', { tenantId: tenant })
          BusinessContext.setCapabilities(cached)
          return cached
        }
      }
      const path = `/business/cloud/${encodeURIComponent(tenant)}`
      const url = `${settings.apiBaseUrl}${path}`
      const deviceId = await DeviceService.getDeviceId()
      const outletId = await BusinessService.getSelectedOutletId()
      const headers: Record<string, string> = { 'Content-Type': 'application/json', BusinessId: tenant, Deployment: 'cloud', DeviceId: deviceId }
      if (outletId) headers.OutletId = outletId
      SetupDiagnostics.logRequest('business-info', { url, tenantId: tenant, outletId, deviceId })
      const record = await getBusinessInfo({ params: tenant, headers, onResponse: (response) => SetupDiagnostics.logResponse('business-info', response) })
      await BusinessService.setCachedBusinessInfo(record)
      const device = savedDevice(record.device, 'Device')
      if (device) await DeviceService.saveDeviceInfo(device)
      return record
    } catch (error) {
      logRefusal(error)
      SetupDiagnostics.logError('business-info', error, { tenantId: tenant, apiBaseUrl: settings.apiBaseUrl })
      console.error('BusinessService: Error fetching business info:', error)
      throw shownRefusal(error)
    }
  },

  async registerDevice(
    deviceId: string,
    description: string,
    approverUsername: string | null = null,
    approverPassword: string | null = null,
    approverOtp: string | null = null,
  ): Promise<unknown> {
    const tenantId = BusinessContext.getCurrentTenant()
    const outletId = await BusinessService.getSelectedOutletId()
    SetupDiagnostics.log('device-registration:start', {
      tenantId,
      outletId,
      deviceIdSuffix: deviceIdSuffix(deviceId),
      hasApproverUsername: Boolean(approverUsername),
      hasApproverOtp: Boolean(approverOtp),
      apiBaseUrl: settings.apiBaseUrl,
    })
    try {
      const body: Record<string, unknown> = { id: deviceId, description, isCloud: true }
      if (approverOtp) body.approverOtp = approverOtp
      else if (approverUsername) Object.assign(body, { approverUsername, approverPassword })
      const reply = await postDevice({ body, headers: { BusinessId: tenantId ?? '', Deployment: 'cloud', OutletId: outletId ?? '', DeviceId: deviceId } })
      const device = savedDevice(reply, description)
      if (device) await DeviceService.saveDeviceInfo(device)
      await BusinessService.clearCachedBusinessInfo()
      return reply
    } catch (error) {
      SetupDiagnostics.logError('device-registration', error, { tenantId, outletId })
      console.error('BusinessService: Error registering device:', error)
      throw error
    }
  },

  async clearSetupAtLevel(level: string): Promise<void> {
    if (level === 'business') {
      await forgetBusiness()
      BusinessContext.clearCurrentState()
    } else if (level === 'outlet') {
      await remove(DeviceDataKey.outletId)
      await remove(DeviceDataKey.outletName)
      BusinessContext.setCurrentOutletId(null)
      BusinessContext.setCurrentOutletName(null)
    } else if (level === 'device') {
      await remove(DeviceDataKey.businessInfo)
      await DeviceService.clearDeviceInfo()
    } else {
      console.warn('BusinessService: Unknown reset level:', level)
      return
    }
    removeSession()
  },

  async clearAllSetupData(): Promise<void> {
    await forgetBusiness()
    await DeviceService.clearDeviceId()
    BusinessContext.clearCurrentState()
    removeSession()
  },

  async forceRestartSetup(): Promise<void> {
    try {
      await forgetBusiness()
      await DeviceService.clearDeviceInfo()
      await DeviceService.regenerateDeviceId()
      BusinessContext.clearCurrentState()
      removeSession()
    } catch (error) {
      console.error('BusinessService: Error forcing setup restart:', error)
    }
    location.reload()
  },

  handleDeviceNotRecognized: removeSession,

  async getSetupInfo(): Promise<Record<string, unknown>> {
    try {
      return {
        deviceId: await DeviceService.getDeviceId(),
        tenantId: BusinessContext.getCurrentTenant(),
        persistedTenantId: await BusinessService.getPersistedTenantId(),
        urlTenant: getTenantFromHostname(),
        selectedOutletId: await BusinessService.getSelectedOutletId(),
        indexedDBAvailable: typeof indexedDB !== 'undefined',
      }
    } catch (error) {
      return { error: error instanceof Error ? error.message : String(error) }
    }
  },
} as const
