import { Link } from 'react-router-dom'
import { describeError } from '../../platform/api/describeError.ts'
import { Card } from '../../kit/Card.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { OwnedRoles } from './OwnedRoles.tsx'
import { staffPaths } from './staffPaths.ts'
import { useGroupRoles, useStaffStaleness, useUserGroups } from './staffQueries.ts'
import { StaffService } from './staffService.ts'

// One user group's roles, switched one at a time.
export function UserGroupDetails({ groupId }: { groupId: number }) {
  const groups = useUserGroups()
  const assigned = useGroupRoles(groupId)
  const stale = useStaffStaleness()
  if (groups.isPending) return <p role="status">Loading user group details...</p>
  if (groups.isError) return <p role="alert">{describeError(groups.error, 'Could not load user groups.')}</p>
  const group = groups.data.find((candidate) => candidate.id === groupId)
  if (!group) return <p role="alert">User group not found.</p>
  return (
    <div className="staff-group">
      <PageHeader title={<bdi>{group.description}</bdi>} subtitle={`${String(group.userCount)} users`} tools={<Link to={staffPaths.userGroups}>Back to user groups</Link>} />
      <Card title="Roles">
        <OwnedRoles
          ownerName={group.description}
          assigned={{ roleIds: assigned.data, error: assigned.error }}
          setOne={(roleId, enabled) => StaffService.setGroupRole(groupId, roleId, enabled)}
          onChanged={() => {
            void stale.userGroups()
            void stale.staff()
          }}
        />
      </Card>
    </div>
  )
}
