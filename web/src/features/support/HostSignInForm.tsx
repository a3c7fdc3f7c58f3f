import { useState } from 'react'
import { ShieldCheck } from 'lucide-react'
import { TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'

export const HostPasswordLimit = 256

export function HostSignInForm({ busy, onSignIn }: { busy: boolean; onSignIn: (password: string) => void }) {
  const [password, setPassword] = useState('')
  return (
    <section className="host-sign-in">
      <div>
        <p className="eyebrow">
          <ShieldCheck aria-hidden="true" size={16} /> HOST ACCESS
        </p>
        <h2>Support for this business</h2>
        <p>Sign in to inspect packaged scripts, run maintenance and review support activity.</p>
        <p className="muted">A separate, short-lived session. No customer device registration is needed.</p>
      </div>
      <form
        aria-label="Sign in as host"
        className="kit-card host-sign-in__form"
        onSubmit={(event) => {
          event.preventDefault()
          const given = password
          setPassword('')
          onSignIn(given)
        }}
      >
        <p>Enter the host password to continue.</p>
        <TextField
          label="Host password"
          type="password"
          autoComplete="off"
          maxLength={HostPasswordLimit}
          value={password}
          onChange={(event) => {
            setPassword(event.target.value)
          }}
        />
        <LoadingButton type="submit" loading={busy} loadingText="Signing in…" disabled={password === ''}>
          Sign in as host
        </LoadingButton>
      </form>
    </section>
  )
}
