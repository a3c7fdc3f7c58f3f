import { useState } from 'react'
import { ConfirmDialog, type ConfirmDialogProps } from '../../kit/ConfirmDialog.tsx'
import type { WriteResult } from './keyedWrite.ts'
import { UnconfirmedNotice } from './UnconfirmedNotice.tsx'
import type { Write } from './useWrite.ts'
import { ChangedText } from './writeTexts.ts'

type Shown = Pick<ConfirmDialogProps, 'title' | 'message' | 'confirmLabel' | 'cancelLabel' | 'variant'>

interface Props<Body, Result> extends Shown {
  // The write of this one body: a list gives each row its own (its own scope,
  // the dialog mounted under the row's key), so a row held without an answer
  // locks that row only, and the others still go.
  write: Write<Body, Result>
  body: Body
  // What the caller does with the result; the text to show in the dialog, or ''.
  settle: (result: WriteResult<Result>) => string
  onClose: () => void
}

// A question whose answer is a write: after no answer it stays with its
// notice, also when closed and opened again, until it is known to have landed.
export function WriteConfirmDialog<Body, Result>({ write, body, settle, onClose, ...shown }: Props<Body, Result>) {
  const [error, setError] = useState('')
  const settled = (result: WriteResult<Result>): void => {
    setError(result.kind === 'changed' ? ChangedText : settle(result))
  }
  return (
    <ConfirmDialog
      open
      {...shown}
      loading={write.busy}
      error={error || null}
      onClose={() => {
        write.cancel()
        onClose()
      }}
      onConfirm={() => void write.submit(body).then(settled)}
    >
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settled)} />
    </ConfirmDialog>
  )
}
