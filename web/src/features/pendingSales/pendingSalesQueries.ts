import { useEffect, useRef } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import type { PendingSalesPorts } from './pendingSalesPorts.ts'
import { deviceRecords, type ServerEntry } from './pendingSalesRows.ts'
import { deviceQueueKeys, serverQueueKeys } from './queryKeys.ts'
import { OnDevice } from '../../platform/query/onDevice.ts'
import { InvalidQueueText } from '../../shared/offlineSales/offlineQueueService.ts'

const DeviceReloadMs = 30_000
const ServerReloadMs = 5 * 60_000

// The device's unsecured sales, read again every 30 s, at every queue event
// and at every visit: a copy kept from an earlier visit missed the events
// that came while the screen was closed.
export function useDeviceQueue(ports: PendingSalesPorts) {
  const queryClient = useQueryClient()
  const query = useQuery({
    queryKey: deviceQueueKeys.lists(),
    queryFn: async () => {
      const [all, secured] = await Promise.all([ports.readRecords(), ports.securedReferences().catch(() => [])])
      return deviceRecords(all, secured)
    },
    refetchInterval: DeviceReloadMs,
    staleTime: 0,
    gcTime: 0,
    retry: false,
    ...OnDevice,
  })
  useEffect(
    () =>
      ports.subscribeQueue(() => {
        void queryClient.invalidateQueries({ queryKey: deviceQueueKeys.all })
      }),
    [ports, queryClient],
  )
  return query
}

// The service's queue while its tab is shown, every 5 minutes while the page is visible; `refresh` forces a fresh copy.
export function useServerQueue(ports: PendingSalesPorts, shown: boolean) {
  const forceNext = useRef(false)
  const query = useQuery({
    queryKey: serverQueueKeys.lists(),
    queryFn: async (): Promise<ServerEntry[]> => {
      const force = forceNext.current
      forceNext.current = false
      const reply = await ports.listServer(force)
      if (!Array.isArray(reply)) throw new Error(InvalidQueueText)
      return reply.filter((entry): entry is ServerEntry => typeof entry === 'object' && entry !== null)
    },
    enabled: shown,
    refetchInterval: ServerReloadMs,
    retry: false,
  })
  const refresh = async (): Promise<void> => {
    forceNext.current = true
    await query.refetch()
  }
  return { query, refresh }
}
