import type { ReactNode } from 'react'
import { ReceiptVerificationScreen, VerificationFrame, VerificationPath } from '../features/receiptVerification/screens.ts'
import { AreaBoundary } from './AreaBoundary.tsx'

// Addresses anyone may open: shown before set-up and sign-in.
export function PublicScreens({ children }: { children: ReactNode }) {
  if (window.location.pathname === VerificationPath)
    return (
      <VerificationFrame>
        <AreaBoundary>
          <ReceiptVerificationScreen />
        </AreaBoundary>
      </VerificationFrame>
    )
  return <>{children}</>
}
