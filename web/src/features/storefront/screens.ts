import { RoleRules as R } from '../../platform/auth/roles.ts'
import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { PlaceholderPage as Later } from '../../shared/menu/PlaceholderPage.tsx'

const area = lazyArea(() => import('./storefrontArea.ts'))

// The online storefront's order desk; its management is later work.
export const storefrontScreens: readonly ScreenDeclaration[] = [
  { path: '/sales/brisklane/orders', screen: area((module) => module.OrderDeskScreen), guard: roles(R.brisklaneOrders) },
  { path: '/administrative/brisklane/manage', screen: Later, guard: roles(R.businessAdministration) },
]
