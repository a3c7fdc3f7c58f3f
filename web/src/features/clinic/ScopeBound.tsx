import { useEffect, useState, type ReactNode } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { TenantScopeChangedEvent } from '../../platform/api/requestIdentity.ts'
import { currentScope, sameScope } from './clinicScope.ts'
import { OpenedScope } from './openedScope.ts'

interface Props {
  // The view's own words after "The business or outlet changed."
  message: string
  children: ReactNode
}

// Holds a view to the business and outlet it was opened in: once the page
// moves to another, the view's data is dropped (its children unmount, so
// nothing more is asked or sent) and only its message is left.
export function ScopeBound({ message, children }: Props) {
  const [opened] = useState(currentScope)
  const [moved, setMoved] = useState(false)
  useEffect(() => {
    const changed = () => {
      if (!sameScope(opened, currentScope())) setMoved(true)
    }
    changed()
    window.addEventListener(TenantScopeChangedEvent, changed)
    return () => {
      window.removeEventListener(TenantScopeChangedEvent, changed)
    }
  }, [opened])
  if (moved) return <Alert tone="warning">{message}</Alert>
  return <OpenedScope.Provider value={opened}>{children}</OpenedScope.Provider>
}
