import { useState, type ComponentType } from 'react'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { useRepeatedPress } from '../../kit/useRepeatedPress.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { StartFreshButton } from './StartFreshButton.tsx'

export interface Registration {
  name: string
  username: string | null
  password: string | null
  otp: string | null
}

const shortId = (id: string): string => (id.length > 13 ? `${id.slice(0, 8)}…${id.slice(-4)}` : id)

interface Props {
  deviceId: string
  outletName: string
  onRegister: (registration: Registration) => Promise<void>
  onCancel: () => void
  // Opened over the dialog by eight presses on its device icon.
  SupportConsole: ComponentType<{ onClose: () => void }>
}

export function DeviceRegistrationDialog({ deviceId, outletName, onRegister, onCancel, SupportConsole }: Props) {
  const [step, setStep] = useState<'name' | 'credentials'>('name')
  const [tab, setTab] = useState<'password' | 'otp'>('password')
  const [name, setName] = useState('')
  const [username, setUsername] = useState('')
  const [password, setPassword] = useState('')
  const [otp, setOtp] = useState('')
  const [error, setError] = useState('')
  const [busy, setBusy] = useState(false)
  const [supporting, setSupporting] = useState(false)
  const supportPress = useRepeatedPress(8, 8_000, true, () => {
    setSupporting(true)
  })

  const submit = async (): Promise<void> => {
    setBusy(true)
    setError('')
    try {
      await onRegister(
        tab === 'otp'
          ? { name: name.trim(), username: null, password: null, otp: otp.trim() || null }
          : { name: name.trim(), username: username.trim() || null, password: password || null, otp: null },
      )
    } catch (failure) {
      setError(describeError(failure, 'Failed to register device. Please try again.'))
    } finally {
      setBusy(false)
    }
  }
  const switchTab = (next: 'password' | 'otp'): void => {
    setTab(next)
    setError('')
  }

  return (
    <Modal open onClose={onCancel} closable={!busy} closeOnBackdrop={false} width="lg" title="Register Device"
      headerActions={
        <button type="button" aria-label="Device registration" onClick={() => { supportPress() }}>
          💻
        </button>
      }
    >
      <p>{`Register this device to outlet ${outletName}`}</p>
      <ol className="step-bar">
        <li aria-current={step === 'name' ? 'step' : undefined}>1. Name</li>
        <li aria-current={step === 'credentials' ? 'step' : undefined}>2. Confirm</li>
      </ol>
      {step === 'name' ? (
        <form
          onSubmit={(event) => {
            event.preventDefault()
            if (name.trim() !== '') setStep('credentials')
          }}
        >
          <h3>Device Information</h3>
          <div className="card">
            <strong>Current Web Browser</strong>
            <code>{shortId(deviceId)}</code>
          </div>
          <label>
            Device Name *
            <input
              value={name}
              maxLength={50}
              placeholder="e.g., Front Counter, Manager's Laptop, Back Office"
              onChange={(event) => {
                setName(event.target.value)
              }}
            />
          </label>
          <p className="help">Give this device a recognizable name for easy identification</p>
          <div className="actions">
            <button type="button" className="button" onClick={onCancel}>
              Cancel
            </button>
            <button type="submit" className="button button-primary" disabled={name.trim() === ''}>
              Continue
            </button>
          </div>
        </form>
      ) : (
        <div>
          <div role="tablist">
            <button type="button" role="tab" aria-selected={tab === 'password'} onClick={() => { switchTab('password') }}>
              Admin Password
            </button>
            <button type="button" role="tab" aria-selected={tab === 'otp'} onClick={() => { switchTab('otp') }}>
              One-Time Password
            </button>
          </div>
          {tab === 'password' ? (
            <div role="tabpanel">
              <h3>Administrator Approval</h3>
              <p>
                A user with the <strong>Manage Devices</strong> permission must approve this registration. Leave blank if this is the first
                device being registered.
              </p>
              <label>
                Admin Username
                <input value={username} placeholder="Username" onChange={(event) => { setUsername(event.target.value) }} />
              </label>
              <label>
                Admin Password
                <input type="password" value={password} placeholder="Password" onChange={(event) => { setPassword(event.target.value) }} />
              </label>
            </div>
          ) : (
            <div role="tabpanel">
              <h3>One-Time Password</h3>
              <p>
                Ask an administrator with the <strong>Manage Devices</strong> permission to go to the <strong>Approvals</strong> page and generate
                a one-time password. Enter it below.
              </p>
              <input
                inputMode="numeric"
                value={otp}
                placeholder="6-digit code"
                onChange={(event) => {
                  setOtp(event.target.value.replace(/\D/g, '').slice(0, 6))
                }}
              />
            </div>
          )}
          {error && (
            <p role="alert" className="alert-error">
              {error}
            </p>
          )}
          <div className="actions">
            <button type="button" className="button" disabled={busy} onClick={() => { setStep('name') }}>
              Back
            </button>
            <LoadingButton className="button-primary" loading={busy} loadingText="Registering..." onClick={() => void submit()}>
              Register Device
            </LoadingButton>
          </div>
        </div>
      )}
      <StartFreshButton />
      {supporting && <SupportConsole onClose={() => { setSupporting(false) }} />}
    </Modal>
  )
}
