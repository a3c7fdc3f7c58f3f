import { ErrorBoundary } from './ErrorBoundary.tsx'
import { PlatformStatus } from './PlatformStatus.tsx'
import { ReleaseStatusBanner } from '../features/updates/ReleaseStatusBanner.tsx'
import { ZoomKeyboardHandler } from '../features/updates/ZoomKeyboardHandler.tsx'
import { JourneyScreen } from '../journey/JourneyScreen.tsx'

export function AppRoot() {
  return (
    <ErrorBoundary>
      <ZoomKeyboardHandler />
      <ReleaseStatusBanner />
      <PlatformStatus />
      <JourneyScreen />
    </ErrorBoundary>
  )
}
