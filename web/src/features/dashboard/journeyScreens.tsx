import { DashboardScreen } from './DashboardScreen.tsx'

export const dashboardJourneyScreens = {
  dashboard: () => <DashboardScreen firstName="Ada" showOverview menuSections={[]} navigate={() => undefined} />,
}
