import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { BankService } from './bankService.ts'

export interface Authorization {
  username: string
  method: 'password'
  timestamp: string
}

interface Props {
  title?: string
  message?: string
  requiredRole?: number | null
  // The caller checks the credentials itself.
  onCredentials?: (credentials: { username: string; password: string }) => Promise<void>
  onAuthorized: (authorization: Authorization) => void
  onClose: () => void
}

const MissingText = 'Please enter both username and password'
const FailedText = 'Authorization failed. Please check your credentials and try again.'
const RefusedText = 'Authorization failed. Invalid credentials or insufficient permissions.'

export function AuthorizationDialog({
  title = 'Authorization Required',
  message = 'Please enter your credentials to proceed with this action.',
  requiredRole = null,
  onCredentials,
  onAuthorized,
  onClose,
}: Props) {
  const [username, setUsername] = useState('')
  const [password, setPassword] = useState('')
  const [error, setError] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)

  const submit = async (): Promise<void> => {
    if (username.trim() === '' || password === '') {
      setError(MissingText)
      return
    }
    setBusy(true)
    setError(null)
    try {
      if (onCredentials) {
        await onCredentials({ username: username.trim(), password })
        setUsername('')
        setPassword('')
        onAuthorized({ username: username.trim(), method: 'password', timestamp: new Date().toISOString() })
      } else if (await BankService.authorize(username, password, requiredRole)) {
        onAuthorized({ username, method: 'password', timestamp: new Date().toISOString() })
      } else {
        setError(RefusedText)
      }
    } catch {
      setPassword('')
      setError(FailedText)
    } finally {
      setBusy(false)
    }
  }

  return (
    <Modal
      open
      onClose={onClose}
      title={title}
      width="sm"
      closeOnBackdrop={false}
      footer={
        <Button variant="primary" busy={busy} busyText="Authorizing..." onClick={() => void submit()}>
          Authorize
        </Button>
      }
    >
      <form
        className="payment-form"
        onSubmit={(event) => {
          event.preventDefault()
          void submit()
        }}
      >
        <p>{message}</p>
        <TextField label="Username" autoComplete="off" value={username} onChange={(event) => {
          setUsername(event.target.value)
        }} />
        <TextField label="Password" type="password" autoComplete="off" value={password} onChange={(event) => {
          setPassword(event.target.value)
        }} />
        {error ? <p className="payment-keypad__error" role="alert">{error}</p> : null}
        <button type="submit" hidden />
      </form>
    </Modal>
  )
}
