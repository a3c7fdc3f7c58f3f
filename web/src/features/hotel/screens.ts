import { RoleRules as R } from '../../platform/auth/roles.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// Reservations, rooms, housekeeping and the kitchen; the placeholder until built.
export const hotelScreens: readonly ScreenDeclaration[] = [
  { path: '/sales/sales/reservations', screen: Later, guard: roles(R.reservations) },
  { path: '/administrative/properties/managerooms', screen: Later, guard: roles(R.rooms) },
  { path: '/administrative/properties/manageroomtypes', screen: Later, guard: roles(R.roomTypes) },
  { path: '/operations/hotelfrontdesk/housekeeping', screen: Later, guard: roles(R.housekeeping) },
  { path: '/sales/hotelfrontdesk/kitchen', screen: Later, guard: roles(R.kitchen) },
]
