import { Component, type ErrorInfo, type ReactNode } from 'react'
import { RefreshCw, RotateCcw, TriangleAlert } from 'lucide-react'
import { Button } from '../kit/Button.tsx'
import { CentredPanel } from '../kit/CentredPanel.tsx'

interface Props {
  children: ReactNode
}

interface State {
  error: Error | null
}

export class ErrorBoundary extends Component<Props, State> {
  override state: State = { error: null }

  static getDerivedStateFromError(error: Error): State {
    return { error }
  }

  override componentDidCatch(error: Error, info: ErrorInfo): void {
    console.error('ErrorBoundary caught an error:', error, info.componentStack)
  }

  override render(): ReactNode {
    if (!this.state.error) return this.props.children
    return (
      <CentredPanel>
        <div className="error-boundary" role="alert">
          <TriangleAlert className="setup-error__icon" aria-hidden="true" size={40} />
          <h1>Something went wrong!</h1>
          <p>An unexpected error occurred while running the application.</p>
          <div className="actions actions--centre">
            <Button
              icon={<RotateCcw aria-hidden="true" size={16} />}
              onClick={() => {
                this.setState({ error: null })
              }}
            >
              Try Again
            </Button>
            <Button
              variant="primary"
              icon={<RefreshCw aria-hidden="true" size={16} />}
              onClick={() => {
                location.reload()
              }}
            >
              Reload Page
            </Button>
          </div>
          <div>
            <p>If this error persists:</p>
            <ul>
              <li>Try refreshing your browser</li>
              <li>Clear your browser cache</li>
              <li>Contact support if the issue continues</li>
            </ul>
          </div>
        </div>
      </CentredPanel>
    )
  }
}
