import { lazyArea } from '../../platform/routing/lazyArea.ts'
import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'

const pages = lazyArea(() => import('./shellPagesArea.ts'))
const HomePage = pages((area) => area.HomePage)
const MenuPlaceholder = pages((area) => area.MenuPlaceholder)
const NotFoundPage = pages((area) => area.NotFoundPage)
const NotificationsPage = pages((area) => area.NotificationsPage)

export const shellScreens: readonly ScreenDeclaration[] = [
  ...screensAt(['/administrative', '/operations', '/sales', '/reporting'], HomePage),
  { path: '/notifications', screen: NotificationsPage },
]

// Menu entries without a screen of their own, and every address that leads nowhere.
export const menuPlaceholderScreens: readonly ScreenDeclaration[] = screensAt(
  ['/administrative/:group/:key', '/operations/:group/:key', '/sales/:group/:key', '/reporting/:group/:key'],
  MenuPlaceholder,
)

export const notFoundScreen: ScreenDeclaration = { path: '*', screen: NotFoundPage }
