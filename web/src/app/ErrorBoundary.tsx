import { Component, type ErrorInfo, type ReactNode } from 'react'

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
      <div className="error-boundary" role="alert">
        <div aria-hidden="true">💥</div>
        <h1>Something went wrong!</h1>
        <p>An unexpected error occurred while running the application.</p>
        <button
          type="button"
          onClick={() => {
            this.setState({ error: null })
          }}
        >
          🔄 Try Again
        </button>
        <button
          type="button"
          onClick={() => {
            location.reload()
          }}
        >
          🔁 Reload Page
        </button>
        <div>
          <p>If this error persists:</p>
          <ul>
            <li>Try refreshing your browser</li>
            <li>Clear your browser cache</li>
            <li>Contact support if the issue continues</li>
          </ul>
        </div>
      </div>
    )
  }
}
