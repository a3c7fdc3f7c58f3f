import type { ReactNode } from 'react'
import { ReceiptVerificationPage } from '../features/receiptVerification/ReceiptVerificationPage.tsx'
import { VerificationPath } from '../features/receiptVerification/receiptVerification.ts'

// Addresses anyone may open: shown before set-up and sign-in.
export function PublicScreens({ children }: { children: ReactNode }) {
  if (window.location.pathname === VerificationPath) return <ReceiptVerificationPage />
  return <>{children}</>
}
