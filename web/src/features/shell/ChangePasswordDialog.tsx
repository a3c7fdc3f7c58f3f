import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { ApiError } from '../../platform/api/apiError.ts'
import { AuthService } from '../../platform/auth/authService.ts'

const SignedOutAddress = '/login?message=Password+changed.+Please+sign+in+again.'

function failureText(error: unknown): string {
  const status = (error as { status?: unknown } | null)?.status
  if (status === 404) return 'Password change is not available on the current backend version. Please update the backend and try again.'
  if (status === 401) return 'Your session has expired. Please sign in again.'
  if (error instanceof ApiError) {
    const message = error.getUserMessage()
    if (message !== 'HTTP Error') return message
    if (error.detail && !error.detail.includes('failed with status')) return error.detail
  }
  return 'We could not change your password. Please try again or contact your administrator.'
}

function checked(current: string, next: string, confirm: string): string | null {
  if (next.length < 6) return 'The new password must contain at least 6 characters.'
  if (next === current) return 'The new password must be different from the current password.'
  if (confirm !== next) return 'The password confirmation does not match.'
  return null
}

export function ChangePasswordDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const [fields, setFields] = useState({ current: '', next: '', confirm: '' })
  const [error, setError] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const submit = async (): Promise<void> => {
    const problem = checked(fields.current, fields.next, fields.confirm)
    setError(problem)
    if (problem) return
    setBusy(true)
    try {
      await AuthService.changePassword({ currentPassword: fields.current, newPassword: fields.next, confirmNewPassword: fields.confirm })
      showToast('Password changed successfully. Please sign in again.', 'success')
      AuthService.logout()
      window.location.assign(SignedOutAddress)
    } catch (failure) {
      console.error('Failed to change password:', failure)
      setError(failureText(failure))
    } finally {
      setBusy(false)
    }
  }
  const field = (name: keyof typeof fields, label: string, autoComplete: string) => (
    <TextField
      label={label}
      type="password"
      autoComplete={autoComplete}
      value={fields[name]}
      onChange={(event) => {
        setFields({ ...fields, [name]: event.target.value })
      }}
    />
  )
  return (
    <Modal
      open={open}
      onClose={onClose}
      title="Change Password"
      closable={!busy}
      footer={
        <>
          <Button disabled={busy} onClick={onClose}>
            Cancel
          </Button>
          <LoadingButton loading={busy} loadingText="Changing Password…" onClick={() => void submit()}>
            Change Password
          </LoadingButton>
        </>
      }
    >
      {field('current', 'Current Password', 'current-password')}
      {field('next', 'New Password', 'new-password')}
      {field('confirm', 'Confirm New Password', 'new-password')}
      <p className="muted">You will be signed out after the password is changed.</p>
      {error && <Alert tone="danger">{error}</Alert>}
    </Modal>
  )
}
