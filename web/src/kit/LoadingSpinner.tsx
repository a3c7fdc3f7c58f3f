import { LoaderCircle } from 'lucide-react'

export function LoadingSpinner({ message = 'Loading...' }: { message?: string }) {
  return (
    <div className="kit-loading" role="status">
      <LoaderCircle className="kit-spin" aria-hidden="true" size={32} />
      <p>{message}</p>
    </div>
  )
}
