import { Component, Suspense, type ReactNode } from 'react'
import { Button } from '../kit/Button.tsx'
import { LoadingSpinner } from '../kit/LoadingSpinner.tsx'
import { StateMessage } from '../kit/StateMessage.tsx'
import { AreaLoadFailure } from '../platform/routing/lazyArea.ts'

export const AreaLoadingText = 'Loading...'
export const AreaFailedText = 'This page could not be loaded. Check the connection, then try again.'

interface State {
  error: Error | null
}

// Inside the shell: a loading state while a screen's area arrives, and our
// own text with "Try again" when it does not. Any other failure is left to
// the application's error boundary.
class AreaFailureBoundary extends Component<{ children: ReactNode }, State> {
  override state: State = { error: null }

  static getDerivedStateFromError(error: Error): State {
    return { error }
  }

  override render(): ReactNode {
    const { error } = this.state
    if (error === null) return this.props.children
    if (!(error instanceof AreaLoadFailure)) throw error
    return (
      <StateMessage
        kind="failed"
        title={AreaFailedText}
        action={
          <Button
            onClick={() => {
              error.retry()
              this.setState({ error: null })
            }}
          >
            Try again
          </Button>
        }
      />
    )
  }
}

export function AreaBoundary({ children }: { children: ReactNode }) {
  return (
    <AreaFailureBoundary>
      <Suspense fallback={<LoadingSpinner message={AreaLoadingText} />}>{children}</Suspense>
    </AreaFailureBoundary>
  )
}
