import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { CentredPanel } from '../../kit/CentredPanel.tsx'
import { TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { describeError, TransportTexts } from '../../platform/api/describeError.ts'
import { isWrongShapeReply } from '../../platform/api/readReply.ts'
import { BusinessService } from '../../platform/business/businessService.ts'
import { businessIdProblem } from './businessIdText.ts'

export function TenantEntryForm({ onEntered }: { onEntered: () => void }) {
  const [value, setValue] = useState('')
  const [error, setError] = useState('')
  const [busy, setBusy] = useState(false)
  const submit = async (): Promise<void> => {
    const tenant = value.trim()
    const problem = businessIdProblem(tenant)
    if (problem !== null) {
      setError(problem)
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
      setError(isWrongShapeReply(failure) ? TransportTexts['unexpected-reply'] : describeError(failure, 'Unable to validate. Please check your connection and try again.'))
    } finally {
      setBusy(false)
    }
  }
  return (
    <CentredPanel>
      <form
        className="gate-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault()
          void submit()
        }}
      >
        <h1>Welcome to Quillmar</h1>
        <p>Enter your business ID to get started.</p>
        <TextField
          label="Business ID"
          value={value}
          placeholder="Business ID"
          autoComplete="organization"
          help="Your business ID was provided when your account was created. Contact your administrator if you need assistance."
          onChange={(event) => {
            setValue(event.target.value)
          }}
        />
        {error && <Alert tone="danger">{error}</Alert>}
        <LoadingButton type="submit" size="lg" loading={busy} loadingText="Validating...">
          Continue
        </LoadingButton>
      </form>
    </CentredPanel>
  )
}
