import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { RoleTabs } from '../../../kit/RoleTabs.tsx'
import { useRoleTabs } from '../../../kit/useRoleTabs.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { HotelQueries } from '../hotelQueries.ts'
import { hotelKeys } from '../queryKeys.ts'
import { LoadFailedText, usePageAction } from '../usePageAction.ts'
import { PropertyTabs, RoomTypeTabs } from './tabs/tabRegistry.ts'
import '../hotel.css'

interface Props {
  // The room types page shows only that tab.
  roomTypesOnly: boolean
  hasRole: (role: number) => boolean
}

const propertyKey = hotelKeys.list('property')

// The property's buildings, floors, rooms and room types, one tab each.
export function RoomManagementScreen({ roomTypesOnly, hasRole }: Props) {
  const client = useQueryClient()
  const title = roomTypesOnly ? 'Room Types' : 'Room Management'
  const state = useRoleTabs(roomTypesOnly ? RoomTypeTabs : PropertyTabs, hasRole)
  const property = useQuery(HotelQueries.property())
  const lookups = useQuery(HotelQueries.lookups())
  const action = usePageAction()
  const reload = () => client.invalidateQueries({ queryKey: propertyKey })
  const failed = property.error ?? lookups.error
  const Body = state.active?.Body
  return (
    <div className="hotel-page">
      <PageHeader title={title} />
      <RoleTabs state={state} label={title} />
      {action.notice && <Alert tone={action.notice.tone}>{action.notice.text}</Alert>}
      {failed ? <Alert>{describeError(failed, LoadFailedText)}</Alert> : null}
      {property.isLoading || lookups.isLoading ? <LoadingSpinner /> : null}
      {Body && property.data && lookups.data && <Body property={property.data} lookups={lookups.data} action={action} reload={reload} />}
    </div>
  )
}
