import { useState } from 'react'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { BusinessService } from '../../platform/business/businessService.ts'

export function TenantEntryForm({ onEntered }: { onEntered: () => void }) {
  const [value, setValue] = useState('')
  const [error, setError] = useState('')
  const [busy, setBusy] = useState(false)
  const submit = async (): Promise<void> => {
    const tenant = value.trim()
    if (tenant === '') {
      setError('Please enter a business ID.')
      return
    }
    setBusy(true)
    setError('')
    try {
      const record = await BusinessService.fetchBusinessInfo(tenant, true)
      await BusinessService.saveTenantId(tenant)
      await BusinessService.setCachedBusinessInfo(record)
      onEntered()
    } catch (failure) {
      console.error('TenantEntryForm: Validation failed:', failure)
      setError(describeError(failure, 'Unable to validate. Please check your connection and try again.'))
    } finally {
      setBusy(false)
    }
  }
  return (
    <form
      className="setup-card"
      onSubmit={(event) => {
        event.preventDefault()
        void submit()
      }}
    >
      <h1>Welcome to Quillmar</h1>
      <p>Enter your business ID to get started.</p>
      <input
        value={value}
        placeholder="Business ID"
        onChange={(event) => {
          setValue(event.target.value)
        }}
      />
      {error && (
        <p role="alert" className="alert-error">
          {error}
        </p>
      )}
      <LoadingButton type="submit" className="button-primary" loading={busy} loadingText="Validating..." disabled={value.trim() === ''}>
        Continue
      </LoadingButton>
      <p className="help">
        Your business ID was provided when your account was created. Contact your administrator if you need assistance.
      </p>
    </form>
  )
}
