import type { ReactNode } from 'react'
import './verificationFrame.css'

// The public page's frame, shown at once while the verification itself arrives.
export function VerificationFrame({ children }: { children: ReactNode }) {
  return <main className="receipt-verification">{children}</main>
}
