import { useQuery, useQueryClient } from '@tanstack/react-query'
import { paymentGatewayKeys } from '../queryKeys.ts'
import { getGatewaySettings } from './gatewayService.ts'

export function useGatewaySettings() {
  return useQuery(getGatewaySettings.query(paymentGatewayKeys.lists()))
}

export function useReloadGatewaySettings(): () => Promise<unknown> {
  const client = useQueryClient()
  return () => client.refetchQueries({ queryKey: paymentGatewayKeys.all }, { throwOnError: true })
}
