import { lazyArea } from '../../platform/routing/lazyArea.ts'

// The dashboard, fetched when "/" is first shown; `app/` gives it the user and the menu.
const dashboard = lazyArea(() => import('./dashboardArea.ts'))
export const DashboardScreen = dashboard((area) => area.DashboardScreen)
