import { useQuery, useQueryClient, type FetchQueryOptions } from '@tanstack/react-query'
import { z } from 'zod'
import { endpoint } from '../api/endpoint.ts'

const getProbe = endpoint({ method: 'GET', path: '/probe', reply: z.array(z.string()), label: 'Get Probe' })

// A read made where it is used: the lint must refuse its key and its query function.
export function useProbeRead() {
  return useQuery({ queryKey: ['probe'], queryFn: () => Promise.resolve([]) })
}

// An endpoint's query options made where they are used: refused. The query
// client's own `query` takes options from elsewhere and is left alone.
export function useProbeEndpointRead() {
  const client = useQueryClient()
  return [useQuery(getProbe.query(['probe'])), (options: FetchQueryOptions<string[]>) => client.query(options)] as const
}
