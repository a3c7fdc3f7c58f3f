import { Button } from '../../kit/Button.tsx'
import { describeError } from '../../platform/api/describeError.ts'

interface Props {
  loading: boolean
  error: unknown
  loadingText: string
  onRetry: () => void
}

// A list's loading and failed states; null once it has loaded.
export function LoadState({ loading, error, loadingText, onRetry }: Props) {
  if (loading) return <p className="desk-state" role="status">{loadingText}</p>
  if (error === null || error === undefined) return null
  return (
    <div className="desk-state" role="alert">
      <p>{`Failed to load: ${describeError(error)}`}</p>
      <Button size="sm" onClick={onRetry}>Try again</Button>
    </div>
  )
}

