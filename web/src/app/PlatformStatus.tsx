import { useEffect } from 'react'
import { useQuery } from '@tanstack/react-query'
import { describeError } from '../platform/api/describeError.ts'
import { ApiResponseHandler } from '../platform/api/responseHandler.ts'
import { TrustedSalesTimeChip } from '../platform/clock/TrustedSalesTimeChip.tsx'
import { useTrustedSalesClock } from '../platform/clock/useTrustedSalesClock.ts'
import { settings } from '../platform/config/settings.ts'
import { DeviceService } from '../platform/storage/deviceService.ts'
import { checkStartupVersion } from '../platform/version/startupVersionCheck.ts'
import { VersionService } from '../platform/version/versionService.ts'
import { ProductName } from './startupFailure.ts'

async function readServiceStatus(): Promise<{ backendVersion?: string }> {
  const response = await fetch(`${settings.apiBaseUrl}/environment/version`, { headers: { Accept: 'application/json' } })
  return (await ApiResponseHandler.handleResponse(response, 'Release Status')) as { backendVersion?: string }
}

// The start screen until the set-up and sign-in gates take its place: it
// loads the device identity and proves the page reaches the business service.
export function PlatformStatus() {
  const device = useQuery({ queryKey: ['device', 'id'], queryFn: () => DeviceService.getDeviceId(), staleTime: Infinity })
  const status = useQuery({ queryKey: ['environment', 'version'], queryFn: readServiceStatus, enabled: device.isSuccess })
  const clock = useTrustedSalesClock()
  useEffect(() => {
    void VersionService.initializeNativeInfo().then(checkStartupVersion)
  }, [])
  let serviceLine = 'Connecting to the business service…'
  if (status.isError) serviceLine = describeError(status.error)
  else if (status.data) serviceLine = `Business service ${status.data.backendVersion ?? ''}`.trim()
  return (
    <main className="placeholder">
      <h1>{ProductName}</h1>
      <p data-testid="service-status">{serviceLine}</p>
      <p data-testid="device-id">{device.data ? `Device ${device.data}` : ''}</p>
      <TrustedSalesTimeChip status={clock} />
    </main>
  )
}
