import { useState } from 'react'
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
  const field = (name: keyof typeof fields, label: string) => (
    <label>
      {label}
      <input
        type="password"
        value={fields[name]}
        onChange={(event) => {
          setFields({ ...fields, [name]: event.target.value })
        }}
      />
    </label>
  )
  return (
    <Modal
      open={open}
      onClose={onClose}
      title="Change Password"
      closable={!busy}
      footer={
        <>
          <button type="button" className="button" disabled={busy} onClick={onClose}>
            Cancel
          </button>
          <LoadingButton loading={busy} loadingText="Changing Password…" onClick={() => void submit()}>
            Change Password
          </LoadingButton>
        </>
      }
    >
      {field('current', 'Current Password')}
      {field('next', 'New Password')}
      {field('confirm', 'Confirm New Password')}
      <p className="note">You will be signed out after the password is changed.</p>
      {error && (
        <p role="alert" className="alert-error">
          {error}
        </p>
      )}
    </Modal>
  )
}
