import { useState, type ComponentType } from 'react'
import { Laptop, Monitor } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { Input, TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { TabPanel, Tabs } from '../../kit/Tabs.tsx'
import { useRepeatedPress } from '../../kit/useRepeatedPress.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { StartFreshButton } from './StartFreshButton.tsx'

export interface Registration {
  name: string
  username: string | null
  password: string | null
  otp: string | null
}

type ApprovalTab = 'password' | 'otp'

const shortId = (id: string): string => (id.length > 13 ? `${id.slice(0, 8)}…${id.slice(-4)}` : id)

const ApprovalTabs = [
  { value: 'password', label: 'Admin Password' },
  { value: 'otp', label: 'One-Time Password' },
] as const

const Steps = [
  { id: 'name', text: '1. Name' },
  { id: 'credentials', text: '2. Confirm' },
] as const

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
  const [tab, setTab] = useState<ApprovalTab>('password')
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
  const switchTab = (next: ApprovalTab): void => {
    setTab(next)
    setError('')
  }

  return (
    <Modal
      open
      onClose={onCancel}
      closable={false}
      width="lg"
      title="Register Device"
      headerActions={
        <IconButton
          label="Device registration"
          variant="secondary"
          className="registration-icon"
          icon={<Monitor aria-hidden="true" size={20} />}
          onClick={() => {
            supportPress()
          }}
        />
      }
    >
      <p>{`Register this device to outlet ${outletName}`}</p>
      <ol className="step-bar" aria-label="Registration steps">
        {Steps.map((entry) => (
          <li key={entry.id} aria-current={step === entry.id ? 'step' : undefined}>
            {entry.text}
          </li>
        ))}
      </ol>
      {step === 'name' ? (
        <form
          className="dialog-form"
          onSubmit={(event) => {
            event.preventDefault()
            if (name.trim() !== '') setStep('credentials')
          }}
        >
          <h3>Device Information</h3>
          <div className="device-card">
            <Laptop aria-hidden="true" size={24} />
            <div className="device-card__text">
              <strong>Current Web Browser</strong>
              <code>{shortId(deviceId)}</code>
            </div>
          </div>
          <TextField
            label="Device Name *"
            value={name}
            maxLength={50}
            required
            placeholder="e.g., Front Counter, Manager's Laptop, Back Office"
            help="Give this device a recognizable name for easy identification"
            onChange={(event) => {
              setName(event.target.value)
            }}
          />
          <div className="actions">
            <StartFreshButton />
            <span className="actions__spacer" />
            <Button onClick={onCancel}>Cancel</Button>
            <Button type="submit" variant="primary" disabled={name.trim() === ''}>
              Continue
            </Button>
          </div>
        </form>
      ) : (
        <div className="dialog-form">
          <Tabs value={tab} onChange={switchTab} label="Approval" items={ApprovalTabs}>
            <TabPanel value="password">
              <h3>Administrator Approval</h3>
              <p>
                A user with the <strong>Manage Devices</strong> permission must approve this registration. Leave blank if this is the first
                device being registered.
              </p>
              <TextField label="Admin Username" value={username} placeholder="Username" autoComplete="off" onChange={(event) => { setUsername(event.target.value) }} />
              <TextField label="Admin Password" type="password" value={password} placeholder="Password" autoComplete="off" onChange={(event) => { setPassword(event.target.value) }} />
            </TabPanel>
            <TabPanel value="otp">
              <h3>One-Time Password</h3>
              <p>
                Ask an administrator with the <strong>Manage Devices</strong> permission to go to the <strong>Approvals</strong> page and generate
                a one-time password. Enter it below.
              </p>
              <Input
                className="otp-input"
                inputMode="numeric"
                autoComplete="one-time-code"
                aria-label="One-time password"
                value={otp}
                placeholder="6-digit code"
                onChange={(event) => {
                  setOtp(event.target.value.replace(/\D/g, '').slice(0, 6))
                }}
              />
            </TabPanel>
          </Tabs>
          {error && <Alert tone="danger">{error}</Alert>}
          <div className="actions">
            <StartFreshButton />
            <span className="actions__spacer" />
            <Button disabled={busy} onClick={() => { setStep('name') }}>
              Back
            </Button>
            <LoadingButton loading={busy} loadingText="Registering..." onClick={() => void submit()}>
              Register Device
            </LoadingButton>
          </div>
        </div>
      )}
      {supporting && <SupportConsole onClose={() => { setSupporting(false) }} />}
    </Modal>
  )
}
