import { ErrorBoundary } from './ErrorBoundary.tsx'
import { PlatformStatus } from './PlatformStatus.tsx'

export function AppRoot() {
  return (
    <ErrorBoundary>
      <PlatformStatus />
    </ErrorBoundary>
  )
}
