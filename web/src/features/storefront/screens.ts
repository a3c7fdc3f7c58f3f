import { RoleRules as R } from '../../platform/auth/roles.ts'
import { lazyArea, shownInside } from '../../platform/routing/lazyArea.ts'
import { rolesOf as roles, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import type { SettingsPanelDeclaration } from '../../platform/settings/settingsSection.ts'

const area = lazyArea(() => import('./storefrontArea.ts'))
const configuration = lazyArea(() => import('./configuration/configurationArea.ts'))
const notifications = lazyArea(() => import('./notifications/notificationsArea.ts'))

// The online storefront's order desk and its configuration.
export const storefrontScreens: readonly ScreenDeclaration[] = [
  { path: '/sales/brisklane/orders', screen: area((module) => module.OrderDeskScreen), guard: roles(R.brisklaneOrders) },
  { path: '/administrative/brisklane/manage', screen: configuration((module) => module.StorefrontSettingsScreen), guard: roles(R.businessAdministration) },
]

// The storefront's customer notifications, in the settings page's Notifications section.
export const storefrontNotificationsPanel: SettingsPanelDeclaration = {
  id: 'storefront-notifications',
  section: 'notifications',
  audience: 'administrators',
  content: shownInside(notifications((module) => module.NotificationRulesPanel)),
}
