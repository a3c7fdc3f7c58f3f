import { useQuery, useQueryClient } from '@tanstack/react-query'
import { allRolesKey, designationKeys, staffFormDataKey, staffKeys, staffRoleKeys, userGroupKeys } from './queryKeys.ts'
import { StaffService, type StaffFilters } from './staffService.ts'

const Minute = 60_000

export const useStaffList = (filters: StaffFilters) =>
  useQuery({ queryKey: staffKeys.list(filters), queryFn: () => StaffService.getStaff(filters), staleTime: 2 * Minute })

export const useStaffDetail = (staffId: number) =>
  useQuery({ queryKey: staffKeys.detail(staffId), queryFn: () => StaffService.getStaffDetail(staffId), staleTime: Minute, enabled: staffId > 0 })

export const useStaffFormData = () => useQuery({ queryKey: staffFormDataKey, queryFn: StaffService.getFormData, staleTime: 10 * Minute })

export const useAllRoles = () => useQuery({ queryKey: allRolesKey, queryFn: StaffService.getAllRoles, staleTime: 10 * Minute })

export const useStaffRoles = (staffId: number) =>
  useQuery({ queryKey: staffRoleKeys.detail(staffId), queryFn: () => StaffService.getStaffRoles(staffId), staleTime: 30_000 })

export const useUserGroups = () => useQuery({ queryKey: userGroupKeys.lists(), queryFn: StaffService.getUserGroups, staleTime: 5 * Minute })

export const useGroupRoles = (groupId: number) =>
  useQuery({ queryKey: userGroupKeys.detail(groupId), queryFn: () => StaffService.getGroupRoles(groupId), staleTime: 30_000 })

export const useDesignations = () => useQuery({ queryKey: designationKeys.lists(), queryFn: StaffService.getDesignations, staleTime: 5 * Minute })

export const useDesignationRoles = (designationId: number) =>
  useQuery({ queryKey: designationKeys.detail(designationId), queryFn: () => StaffService.getDesignationRoles(designationId), staleTime: 30_000 })

// What a change makes stale, as the staff screens name it.
export function useStaffStaleness() {
  const client = useQueryClient()
  return {
    staff: () => client.invalidateQueries({ queryKey: staffKeys.all }),
    roles: (staffId: number) => client.invalidateQueries({ queryKey: staffRoleKeys.detail(staffId) }),
    userGroups: () => client.invalidateQueries({ queryKey: userGroupKeys.all }),
    designations: () => client.invalidateQueries({ queryKey: designationKeys.all }),
  }
}
