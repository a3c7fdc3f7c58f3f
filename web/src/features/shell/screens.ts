import { screensAt, type ScreenDeclaration } from '../../platform/routing/screenDeclaration.ts'
import { HomePage } from './HomePage.tsx'
import { MenuPlaceholder } from './MenuPlaceholder.tsx'
import { NotFoundPage } from './NotFoundPage.tsx'
import { NotificationsPage } from './NotificationsPage.tsx'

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
