import { RoleRules as R } from '../../platform/auth/roles.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

// The online storefront's orders and its management; the placeholder until built.
export const storefrontScreens: readonly ScreenDeclaration[] = [
  { path: '/sales/brisklane/orders', screen: Later, guard: roles(R.brisklaneOrders) },
  { path: '/administrative/brisklane/manage', screen: Later, guard: roles(R.businessAdministration) },
]
