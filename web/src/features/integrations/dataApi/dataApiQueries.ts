import { useQuery, useQueryClient } from '@tanstack/react-query'
import { dataApiAppKeys } from '../queryKeys.ts'
import { listApps } from './dataApiService.ts'

export function useDataApiApps() {
  return useQuery(listApps.query(dataApiAppKeys.lists()))
}

export function useReloadApps(): () => Promise<unknown> {
  const client = useQueryClient()
  return () => client.invalidateQueries({ queryKey: dataApiAppKeys.all })
}
