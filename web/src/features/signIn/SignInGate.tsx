import type { ReactNode } from 'react'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { useAuth } from '../../platform/auth/useAuth.ts'
import { SignInPage, type SignInSupportTools } from './SignInPage.tsx'

export function SignInGate({ children, ...support }: { children: ReactNode } & SignInSupportTools) {
  const { isInitialized, isLoading, isLoggedIn } = useAuth()
  if (!isInitialized || isLoading) return <LoadingSpinner message="Initializing application..." />
  return isLoggedIn ? children : <SignInPage {...support} />
}
