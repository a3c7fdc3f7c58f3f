import { useQueryClient } from '@tanstack/react-query'
import { useEffect, useRef } from 'react'
import { useAuth } from '../platform/auth/useAuth.ts'

// What one user's session read is not shown to whoever signs in next: the
// page's cached replies go when the user signs out or the session ends.
export function ForgetDataOnSignOut() {
  const { user } = useAuth()
  const queryClient = useQueryClient()
  const signedIn = useRef(user !== null)
  useEffect(() => {
    if (signedIn.current && user === null) queryClient.clear()
    signedIn.current = user !== null
  }, [user, queryClient])
  return null
}
