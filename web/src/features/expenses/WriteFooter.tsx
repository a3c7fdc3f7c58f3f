import type { ReactNode } from 'react'
import { Button } from '../../kit/Button.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'

interface Props {
  busy: boolean
  // Locked after a send went unanswered: the form waits for its retry.
  locked: boolean
  busyText: string
  onCancel: () => void
  onSubmit: () => void
  children: ReactNode
}

// The foot of an expense write: cancel, unless a send is on its way, and the write itself.
export function WriteFooter({ busy, locked, busyText, onCancel, onSubmit, children }: Props) {
  return (
    <>
      <Button onClick={onCancel} disabled={busy}>Cancel</Button>
      <LoadingButton variant="primary" loading={busy} loadingText={busyText} disabled={locked} onClick={onSubmit}>
        {children}
      </LoadingButton>
    </>
  )
}
