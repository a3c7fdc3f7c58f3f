import type { ReactNode } from 'react'

// What a system said about a failure, folded away under the plain words
// shown above it, for whoever looks after the computer.
export function TechnicalDetails({ children }: { children: ReactNode }) {
  return (
    <details className="kit-technical-details">
      <summary>Details</summary>
      <code>{children}</code>
    </details>
  )
}
