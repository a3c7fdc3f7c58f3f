import { useQuery } from '@tanstack/react-query'

// A read made where it is used: the lint must refuse its key and its query function.
export function useProbeRead() {
  return useQuery({ queryKey: ['probe'], queryFn: () => Promise.resolve([]) })
}
