import { meetsRule, RoleRules as R } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const frontDesk = lazyArea(() => import('./frontDeskArea.ts'))
const ReservationsScreen = frontDesk((area) => area.ReservationsScreen)
const property = lazyArea(() => import('./propertyArea.ts'))
const RoomManagementScreen = property((area) => area.RoomManagementScreen)
const backOfHouse = lazyArea(() => import('./backOfHouseArea.ts'))
const HousekeepingScreen = backOfHouse((area) => area.HousekeepingScreen)
const KitchenScreen = backOfHouse((area) => area.KitchenScreen)

// Reservations, rooms, housekeeping and the kitchen.
export const hotelScreens: readonly ScreenDeclaration[] = [
  {
    path: '/sales/sales/reservations',
    screen: function ReservationsRoute() {
      const { hasRole } = useAuth()
      return <ReservationsScreen canUpdateIdentification={meetsRule(R.guestAccounts, hasRole)} />
    },
    guard: roles(R.reservations),
  },
  {
    path: '/administrative/properties/managerooms',
    screen: function RoomManagementRoute() {
      const { hasRole } = useAuth()
      return <RoomManagementScreen roomTypesOnly={false} hasRole={hasRole} />
    },
    guard: roles(R.rooms),
  },
  {
    path: '/administrative/properties/manageroomtypes',
    screen: function RoomTypesRoute() {
      const { hasRole } = useAuth()
      return <RoomManagementScreen roomTypesOnly hasRole={hasRole} />
    },
    guard: roles(R.roomTypes),
  },
  {
    path: '/operations/hotelfrontdesk/housekeeping',
    screen: function HousekeepingRoute() {
      const { hasRole } = useAuth()
      return <HousekeepingScreen canConfigure={meetsRule(R.businessAdministration, hasRole)} />
    },
    guard: roles(R.housekeeping),
  },
  { path: '/sales/hotelfrontdesk/kitchen', screen: KitchenScreen, guard: roles(R.kitchen) },
]
