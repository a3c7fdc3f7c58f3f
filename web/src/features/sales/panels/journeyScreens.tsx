import { PanelsPreview } from './PanelsPreview.tsx'

export const posPanelJourneyScreens = {
  'pos-panels': () => <PanelsPreview />,
}
