import { Link } from 'react-router-dom'
import { describeError } from '../../platform/api/describeError.ts'
import { Card } from '../../kit/Card.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { RolePanel } from './RolePanel.tsx'
import { staffPaths } from './staffPaths.ts'
import { useAllRoles, useGroupRoles, useStaffStaleness, useUserGroups } from './staffQueries.ts'
import { StaffService } from './staffService.ts'

// One user group's roles, switched one at a time.
export function UserGroupDetails({ groupId }: { groupId: number }) {
  const groups = useUserGroups()
  const catalogue = useAllRoles()
  const assigned = useGroupRoles(groupId)
  const stale = useStaffStaleness()
  if (groups.isPending) return <p role="status">Loading user group details...</p>
  const group = groups.data?.find((candidate) => candidate.id === groupId)
  if (!group) return <p role="alert">User group not found.</p>
  return (
    <div className="staff-group">
      <PageHeader title={<bdi>{group.description}</bdi>} subtitle={`${String(group.userCount)} users`} tools={<Link to={staffPaths.userGroups}>Back to user groups</Link>} />
      <Card title="Roles">
        {(catalogue.isPending || assigned.isPending) && <p role="status">Loading roles...</p>}
        {(catalogue.isError || assigned.isError) && <p role="alert">{describeError(catalogue.error ?? assigned.error, 'An error occurred')}</p>}
        {catalogue.data && assigned.data && (
          <RolePanel
            ownerName={group.description}
            catalogue={catalogue.data.groups}
            assigned={assigned.data}
            calls={{ setOne: (roleId, enabled) => StaffService.setGroupRole(groupId, roleId, enabled) }}
            onChanged={() => {
              void stale.userGroups()
              void stale.staff()
            }}
          />
        )}
      </Card>
    </div>
  )
}
