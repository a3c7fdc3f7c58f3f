import { describeError } from '../../platform/api/describeError.ts'
import { RolePanel } from './RolePanel.tsx'
import { useAllRoles } from './staffQueries.ts'

interface OwnedRolesProps {
  ownerName: string
  // The owner's roles as loaded: undefined while loading, else the ids or the failure.
  assigned: { roleIds: readonly number[] | undefined; error: unknown }
  setOne: (roleId: number, enabled: boolean) => Promise<unknown>
  onChanged: () => void
}

// The roles a user group or a designation holds, out of the whole catalogue,
// switched one at a time.
export function OwnedRoles({ ownerName, assigned, setOne, onChanged }: OwnedRolesProps) {
  const catalogue = useAllRoles()
  return (
    <>
      {(catalogue.isPending || (assigned.roleIds === undefined && !assigned.error)) && <p role="status">Loading roles...</p>}
      {(catalogue.isError || Boolean(assigned.error)) && <p role="alert">{describeError(catalogue.error ?? assigned.error, 'An error occurred')}</p>}
      {catalogue.data && assigned.roleIds && <RolePanel ownerName={ownerName} catalogue={catalogue.data.groups} assigned={assigned.roleIds} calls={{ setOne }} onChanged={onChanged} />}
    </>
  )
}
