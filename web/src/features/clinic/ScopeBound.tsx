import { useEffect, useState, type ReactNode } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { TenantScopeChangedEvent } from '../../platform/api/requestIdentity.ts'
import { currentScope, sameScope } from './clinicScope.ts'
import { OpenedScope } from './openedScope.ts'

// The screens whose view the page moved away from, with the message each
// shows. The shell rebuilds the page when the outlet changes; a screen left
// here shows its message again instead of quietly opening in the new outlet.
const movedAway = new Map<string, string>()

interface Props {
  // The screen, as it is remembered across the shell's rebuild.
  screen: string
  // The full scope message of what is open.
  message: string
  // What the view keeps of its own (an open record) is let go on reopening.
  onReopen?: () => void
  children: ReactNode
}

// Holds a view to the business and outlet it was opened in: once the page
// moves to another, the view's data is dropped (its children unmount, so
// nothing more is asked or sent) and only its message is left, until the
// user reopens it in the selected outlet.
export function ScopeBound({ screen, message, onReopen, children }: Props) {
  const [opened, setOpened] = useState(currentScope)
  const [moved, setMoved] = useState<string | null>(() => movedAway.get(screen) ?? null)
  useEffect(() => {
    const changed = () => {
      if (sameScope(opened, currentScope())) return
      movedAway.set(screen, message)
      setMoved(message)
    }
    changed()
    window.addEventListener(TenantScopeChangedEvent, changed)
    return () => {
      window.removeEventListener(TenantScopeChangedEvent, changed)
    }
  }, [opened, screen, message])
  // Leaving the screen for another forgets that it was moved away from.
  useEffect(() => () => {
    if (sameScope(opened, currentScope())) movedAway.delete(screen)
  }, [opened, screen])
  if (moved !== null)
    return (
      <Alert
        tone="warning"
        action={
          <Button
            size="sm"
            onClick={() => {
              movedAway.delete(screen)
              setOpened(currentScope())
              setMoved(null)
              onReopen?.()
            }}
          >
            Reopen here
          </Button>
        }
      >
        {moved}
      </Alert>
    )
  return <OpenedScope.Provider value={opened}>{children}</OpenedScope.Provider>
}
