import { useRef } from 'react'
import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { deactivateDevice, getRegisteredDevices } from './deviceRegistry.ts'
import { deviceKeys } from './queryKeys.ts'

// The registered devices; `refresh` asks the service to reload them from the CRM.
export function useRegisteredDevices() {
  const forceNext = useRef(false)
  const query = useQuery({
    queryKey: deviceKeys.lists(),
    queryFn: () => {
      const force = forceNext.current
      forceNext.current = false
      return getRegisteredDevices(force)
    },
  })
  const refresh = (): void => {
    forceNext.current = true
    void query.refetch()
  }
  return { query, refresh }
}

// Deregistering sends once and then reloads the list (without forcing).
export function useDeregisterDevice() {
  const queryClient = useQueryClient()
  return useMutation({
    mutationFn: ({ deviceId, outletId }: { deviceId: string; outletId: string | number }) => deactivateDevice(deviceId, outletId),
    onSuccess: () => queryClient.invalidateQueries({ queryKey: deviceKeys.all }),
  })
}
