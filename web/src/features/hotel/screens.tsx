import { meetsRule, RoleRules as R } from '../../platform/auth/roles.ts'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

const frontDesk = lazyArea(() => import('./frontDeskArea.ts'))
const ReservationsScreen = frontDesk((area) => area.ReservationsScreen)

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
  { path: '/administrative/properties/managerooms', screen: Later, guard: roles(R.rooms) },
  { path: '/administrative/properties/manageroomtypes', screen: Later, guard: roles(R.roomTypes) },
  { path: '/operations/hotelfrontdesk/housekeeping', screen: Later, guard: roles(R.housekeeping) },
  { path: '/sales/hotelfrontdesk/kitchen', screen: Later, guard: roles(R.kitchen) },
]
