import { ErrorBoundary } from './ErrorBoundary.tsx'
import { PlatformStatus } from './PlatformStatus.tsx'
import { ZoomKeyboardHandler } from '../features/updates/ZoomKeyboardHandler.tsx'
import { JourneyScreen } from '../journey/JourneyScreen.tsx'

export function AppRoot() {
  return (
    <ErrorBoundary>
      <ZoomKeyboardHandler />
      <PlatformStatus />
      <JourneyScreen />
    </ErrorBoundary>
  )
}
