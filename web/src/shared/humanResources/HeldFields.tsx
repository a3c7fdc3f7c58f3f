import type { ReactNode } from 'react'
import { UnconfirmedNotice } from '../attemptKeys/index.ts'
import type { Write } from '../attemptKeys/index.ts'
import './heldFields.css'

// A write's notice and the fields of its body: every field is locked while the
// body is held, until it is confirmed or the user starts again.
export function HeldFields<Body, Result>({ write, onRetry, children }: { write: Write<Body, Result>; onRetry: () => void; children: ReactNode }) {
  return (
    <>
      <UnconfirmedNotice write={write} onRetry={onRetry} />
      <fieldset className="held-fields" disabled={write.locked}>
        {children}
      </fieldset>
    </>
  )
}
