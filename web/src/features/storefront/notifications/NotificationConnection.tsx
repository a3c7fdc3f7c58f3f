import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { NotificationService } from './notificationService.ts'
import type { Connection } from './ruleModel.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

function ConnectForm({ onConnected }: { onConnected: () => void }) {
  const [businessName, setBusinessName] = useState('')
  const [password, setPassword] = useState('')
  const [problem, setProblem] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const connect = async () => {
    if (businessName.trim() === '' || password === '') {
      setProblem('Enter your business name and password.')
      return
    }
    setBusy(true)
    setProblem(null)
    try {
      await NotificationService.connect(businessName.trim(), password)
      setPassword('')
      onConnected()
    } catch {
      setProblem('Could not verify that business name and password. Please try again.')
    } finally {
      setBusy(false)
    }
  }
  return (
    <form className="sf-connect" onSubmit={(event) => { event.preventDefault(); void connect() }}>
      <p className="sf-note">Use the CRM account’s business name and its super-administrator password.</p>
      <div className="sf-grid">
        <TextField label="Business name" value={businessName} autoComplete="organization" onChange={(event) => { setBusinessName(event.target.value) }} />
        <TextField label="Password" type="password" autoComplete="off" value={password} onChange={(event) => { setPassword(event.target.value) }} />
      </div>
      {problem !== null && <Alert>{problem}</Alert>}
      <div className="sf-save">
        <Button type="submit" variant="primary" busy={busy} busyText="Connecting…">Connect notification delivery</Button>
      </div>
    </form>
  )
}

// The channel customer notifications are delivered through: connected once,
// disconnected with every rule it carries.
export function NotificationConnection({ connection, onChange }: { connection: Connection; onChange: () => void }) {
  const [asking, setAsking] = useState(false)
  const [busy, setBusy] = useState(false)
  const [problem, setProblem] = useState<string | null>(null)
  if (!connection.connected) return <ConnectForm onConnected={onChange} />
  const disconnect = async () => {
    setBusy(true)
    setProblem(null)
    try {
      await NotificationService.disconnect()
      setAsking(false)
      onChange()
    } catch {
      setProblem('Failed to disconnect. Please try again.')
    } finally {
      setBusy(false)
    }
  }
  return (
    <div className="sf-connected">
      <span>Connected as <strong><bdi>{connection.businessName}</bdi></strong></span>
      <Button size="sm" variant="danger" onClick={() => { setAsking(true) }}>Disconnect</Button>
      <ConfirmDialog
        open={asking}
        onClose={() => { setAsking(false) }}
        onConfirm={() => void disconnect()}
        title="Disconnect notification delivery"
        message={`Disconnect from ${isolatedText(connection.businessName)}? All notification rules for this connection will be removed.`}
        confirmLabel="Disconnect"
        loading={busy}
        error={problem ?? undefined}
      />
    </div>
  )
}
