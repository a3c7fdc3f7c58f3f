import { ApiError } from '../api/apiError.ts'
import { BusinessContext, getTenantFromHostname } from '../api/requestIdentity.ts'
import { ApiResponseHandler, type ErrorResult } from '../api/responseHandler.ts'
import { settings } from '../config/settings.ts'
import { DeviceService } from '../storage/deviceService.ts'
import { getOutlet, isDeviceRegistered, isOutletValid, isValidCachedRecord, type BusinessInfo, type Outlet } from './businessRecord.ts'
import { BusinessService } from './businessService.ts'
import { deviceIdSuffix, SetupDiagnostics } from './setupDiagnostics.ts'

export type SetupResult =
  | {
      status: 'complete'
      success: true
      businessInfo: BusinessInfo
      deviceId: string
      outletId: string
      deviceRegistered: boolean
      deviceRegistrationRequired: boolean
      isDemo: boolean
    }
  | { status: 'needs-tenant'; autoTenant: null }
  | { status: 'needs-outlet'; requiresOutletSelection: true; businessInfo: BusinessInfo; availableOutlets: Outlet[] }
  | { status: 'needs-device-registration'; requiresDeviceRegistration: true; businessInfo: BusinessInfo; outlet: Outlet; deviceId: string }
  | { status: 'error'; message: string; requiresManualSetup: true; error?: unknown }
  | (ErrorResult & { status?: undefined })

export const NoOutletsText = 'No outlets available for this business.'
export const BusinessUnavailableText = 'This business could not be loaded. Please enter your business ID again.'

async function persistOutlet(id: string): Promise<void> {
  await BusinessService.setSelectedOutletId(id)
  BusinessContext.setCurrentOutletId(id)
}

async function tenantRecord(): Promise<{ tenant: string | null; info: BusinessInfo | null } | SetupResult> {
  const tenant = await BusinessService.getPersistedTenantId()
  if (tenant) {
    BusinessContext.setCurrentTenant(tenant)
    const cached = await BusinessService.getCachedBusinessInfo()
    if (isValidCachedRecord(cached, tenant)) {
      BusinessContext.setCapabilities(cached)
      return { tenant, info: cached }
    }
    try {
      return { tenant, info: await BusinessService.fetchBusinessInfo(tenant) }
    } catch (error) {
      if (!(error instanceof ApiError)) throw error
      await BusinessService.clearTenantId()
      await BusinessService.clearCachedBusinessInfo()
      BusinessContext.clearCurrentState()
      return { status: 'error', message: BusinessUnavailableText, requiresManualSetup: true, error }
    }
  }
  const fromHost = getTenantFromHostname()
  if (!fromHost) return { tenant: null, info: null }
  try {
    const info = await BusinessService.fetchBusinessInfo(fromHost)
    await BusinessService.saveTenantId(fromHost)
    return { tenant: fromHost, info }
  } catch {
    return { tenant: null, info: null }
  }
}

// The outlet the device works for, or the result that stops set-up.
async function chooseOutlet(tenant: string, info: BusinessInfo): Promise<{ outletId: string; changed: boolean } | SetupResult> {
  const persisted = await BusinessService.getSelectedOutletId()
  if (persisted) BusinessContext.setCurrentOutletId(persisted)
  let outletId = persisted
  let changed = false
  if (info.isDemo === true && isOutletValid(info, info.selectedOutletId)) {
    const demo = String(info.selectedOutletId)
    if (demo !== persisted) {
      await persistOutlet(demo)
      changed = true
    }
    outletId = demo
    SetupDiagnostics.log('setup:auto-selected-demo-outlet', { tenantId: tenant, outletId })
  }
  if (outletId && isOutletValid(info, outletId)) return { outletId, changed }
  const outlets = info.outlets ?? []
  if (outlets.length === 0) return { status: 'error', message: NoOutletsText, requiresManualSetup: true }
  if (outlets.length > 1) {
    SetupDiagnostics.log('setup:needs-outlet', { tenantId: tenant, outletCount: outlets.length })
    return { status: 'needs-outlet', requiresOutletSelection: true, businessInfo: info, availableOutlets: outlets }
  }
  const only = String(outlets[0].id)
  await persistOutlet(only)
  return { outletId: only, changed: true }
}

async function runSetup(): Promise<SetupResult> {
  SetupDiagnostics.log('setup:start')
  const deviceId = await DeviceService.getDeviceId()
  SetupDiagnostics.log('setup:device-ready', { deviceIdSuffix: deviceIdSuffix(deviceId) })
  const found = await tenantRecord()
  if ('status' in found || 'success' in found) return found
  const { tenant } = found
  if (!tenant || !found.info) {
    SetupDiagnostics.log('setup:needs-tenant')
    return { status: 'needs-tenant', autoTenant: null }
  }
  const chosen = await chooseOutlet(tenant, found.info)
  if ('status' in chosen || 'success' in chosen) return chosen
  const info = chosen.changed ? await BusinessService.fetchBusinessInfo(tenant, true) : found.info
  const outlet = getOutlet(info, chosen.outletId) as Outlet
  const registrationRequired = info.requiresDeviceRegistration !== false
  const registered = !registrationRequired || isDeviceRegistered(info, deviceId, chosen.outletId)
  const scope = { tenantId: tenant, outletId: chosen.outletId, deviceIdSuffix: deviceIdSuffix(deviceId) }
  if (!registered) {
    SetupDiagnostics.log('setup:needs-device-registration', scope)
    return { status: 'needs-device-registration', requiresDeviceRegistration: true, businessInfo: info, outlet, deviceId }
  }
  await BusinessService.setOutletName(outlet.name)
  SetupDiagnostics.log('setup:complete', scope)
  return {
    status: 'complete',
    success: true,
    businessInfo: info,
    deviceId,
    outletId: chosen.outletId,
    deviceRegistered: registered,
    deviceRegistrationRequired: registrationRequired,
    isDemo: info.isDemo === true,
  }
}

export async function setupDeviceAndOutlet(): Promise<SetupResult> {
  try {
    return await runSetup()
  } catch (error) {
    SetupDiagnostics.logError('setup', error, { apiBaseUrl: settings.apiBaseUrl })
    console.error('BusinessService: Error in setup flow:', error)
    if (error instanceof ApiError) return ApiResponseHandler.createErrorResponse(error)
    const message = error instanceof Error && error.message !== '' ? error.message : 'Unknown setup error'
    return { status: 'error', error, message, requiresManualSetup: true }
  }
}
