import { useState } from 'react'

export const HostPasswordLimit = 256

export function HostSignInForm({ busy, onSignIn }: { busy: boolean; onSignIn: (password: string) => void }) {
  const [password, setPassword] = useState('')
  return (
    <section>
      <p className="eyebrow">HOST ACCESS</p>
      <h2>Support for this business</h2>
      <p>Sign in to inspect packaged scripts, run maintenance and review support activity.</p>
      <p className="note">A separate, short-lived session. No customer device registration is needed.</p>
      <form
        aria-label="Sign in as host"
        onSubmit={(event) => {
          event.preventDefault()
          const given = password
          setPassword('')
          onSignIn(given)
        }}
      >
        <p>Enter the host password to continue.</p>
        <label>
          Host password
          <input
            type="password"
            autoComplete="off"
            maxLength={HostPasswordLimit}
            value={password}
            onChange={(event) => {
              setPassword(event.target.value)
            }}
          />
        </label>
        <button type="submit" disabled={busy || password === ''}>
          {busy ? 'Signing in…' : 'Sign in as host'}
        </button>
      </form>
    </section>
  )
}
