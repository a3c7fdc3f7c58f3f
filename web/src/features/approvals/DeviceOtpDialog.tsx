import { useEffect, useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, Select } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import type { Outlet } from '../../platform/business/businessRecord.ts'
import { BusinessService } from '../../platform/business/businessService.ts'
import { ApprovalService, type DeviceOtp } from '../../shared/approvals/index.ts'

const CopiedForMs = 2_500
const pad = (value: number): string => String(value).padStart(2, '0')
const clock = (value: string | null): string => {
  const date = value === null ? null : new Date(value)
  return date === null || Number.isNaN(date.getTime()) ? '—' : `${pad(date.getHours())}:${pad(date.getMinutes())}`
}

// "Device Registration OTP": a one-time password for registering a device at one outlet.
export function DeviceOtpDialog({ onClose }: { onClose: () => void }) {
  const [outlets, setOutlets] = useState<Outlet[]>([])
  const [outletId, setOutletId] = useState<number | null>(null)
  const [otp, setOtp] = useState<DeviceOtp | null>(null)
  const [error, setError] = useState('')
  const [busy, setBusy] = useState(false)
  const [copied, setCopied] = useState(false)

  useEffect(() => {
    void BusinessService.getCachedBusinessInfo().then((info) => {
      const known = info?.outlets ?? []
      setOutlets(known)
      const selected = Number(BusinessContext.getCurrentOutletId())
      setOutletId(known.find((outlet) => outlet.id === selected)?.id ?? known.at(0)?.id ?? null)
    })
  }, [])

  const generate = async (): Promise<void> => {
    if (outletId === null) {
      setError('Select the outlet where this OTP will be used.')
      return
    }
    setBusy(true)
    setError('')
    try {
      setOtp(await ApprovalService.generateDeviceOtp(outletId, 15))
    } catch {
      setError('Failed to generate OTP. Please try again.')
    } finally {
      setBusy(false)
    }
  }
  const copy = async (): Promise<void> => {
    if (!otp) return
    await navigator.clipboard.writeText(otp.otp)
    setCopied(true)
    setTimeout(() => {
      setCopied(false)
    }, CopiedForMs)
  }
  const outletName = outlets.find((outlet) => outlet.id === outletId)?.name ?? 'Selected outlet'

  return (
    <Modal open onClose={onClose} title="Device Registration OTP" width="md" closable={!busy} closeOnBackdrop={false}>
      <div className="approvals-screen__review">
        {otp ? (
          <>
            <p>One-time password</p>
            <div className="approvals-screen__otp">
              <strong>{otp.otp}</strong>
              <Button size="sm" onClick={() => void copy()}>
                {copied ? 'Copied!' : 'Copy'}
              </Button>
            </div>
            <p>Expires at {clock(otp.expiresAt)}</p>
            <p>Outlet: {outletName}</p>
            <Alert tone="info">
              Share this code with the person registering the device. They can enter it in the device registration screen instead of providing admin credentials.
            </Alert>
            <div className="approvals-screen__actions">
              <Button
                onClick={() => {
                  setOtp(null)
                }}
              >
                Generate a new OTP
              </Button>
            </div>
          </>
        ) : (
          <>
            <p>Generate a one-time password for a new device.</p>
            <p className="approvals-screen__note">Valid for 15 minutes, usable once, and restricted to the selected outlet.</p>
            <Field label="Target outlet">
              {({ id }) => (
                <Select
                  id={id}
                  value={outletId ?? ''}
                  onChange={(event) => {
                    setOutletId(event.target.value === '' ? null : Number(event.target.value))
                  }}
                >
                  <option value="">Select an outlet</option>
                  {outlets.map((outlet) => (
                    <option key={outlet.id} value={outlet.id}>
                      {outlet.name}
                    </option>
                  ))}
                </Select>
              )}
            </Field>
            {error !== '' && <Alert tone="danger">{error}</Alert>}
            <div className="approvals-screen__actions">
              <LoadingButton loading={busy} loadingText="Generating..." onClick={() => void generate()}>
                Generate OTP
              </LoadingButton>
            </div>
          </>
        )}
      </div>
    </Modal>
  )
}
