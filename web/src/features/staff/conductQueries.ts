import { queryOptions, useQuery, useQueryClient } from '@tanstack/react-query'
import { ConductService } from './conductService.ts'
import { driverJobKeys, infractionKeys, logCategoryKeys, staffKeys, staffLogKeys } from './queryKeys.ts'

// Only a reader of staff logs asks for them.
export const useStaffLogs = (enabled: boolean) => useQuery({ queryKey: staffLogKeys.lists(), queryFn: () => ConductService.getStaffLogs(), enabled })
export const useLogCategories = () => useQuery({ queryKey: logCategoryKeys.lists(), queryFn: () => ConductService.getLogCategories() })
export const useInfractions = () => useQuery({ queryKey: infractionKeys.lists(), queryFn: () => ConductService.getInfractions() })
export const useDriverJobs = () => useQuery({ queryKey: driverJobKeys.lists(), queryFn: () => ConductService.getDriverJobs() })

// One staff member's logs, for the timeline of their record.
export const staffTimelineQuery = (staffId: number, enabled: boolean) =>
  queryOptions({ queryKey: [...staffKeys.detail(staffId), 'logs'], queryFn: () => ConductService.getStaffLogs({ staffId }), enabled })

// Each change marks its own list stale; a new log also reaches the staff member's timeline.
export function useConductStaleness() {
  const client = useQueryClient()
  return {
    logs: () => Promise.all([client.invalidateQueries({ queryKey: staffLogKeys.all }), client.invalidateQueries({ queryKey: staffKeys.details() })]),
    categories: () => client.invalidateQueries({ queryKey: logCategoryKeys.all }),
    infractions: () => client.invalidateQueries({ queryKey: infractionKeys.all }),
    driverJobs: () => client.invalidateQueries({ queryKey: driverJobKeys.all }),
  }
}
