import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { entriesOf, entryOf, type CategoryId } from './catalogue.ts'
import { ConfigFields } from './ConfigFields.tsx'
import { saveConnection, SaveFailedText, useReloadIntegrations } from './integrationQueries.ts'
import type { IntegrationRecord } from './integrationService.ts'
import { KeyShownOnce } from './KeyShownOnce.tsx'
import { configToSend, connectProblem, formValues, type ConfigValues } from './secretConfig.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

interface ConnectDialogProps {
  category: CategoryId
  // The connection being edited; null connects a new one.
  editing: IntegrationRecord | null
  known: readonly IntegrationRecord[]
  onClose: () => void
}

type Step = 'platform' | 'configure' | 'issued'

// Connecting in two steps, "Platform" then "Configure"; editing starts on the second.
export function ConnectDialog({ category, editing, known, onClose }: ConnectDialogProps) {
  const reload = useReloadIntegrations()
  const first = editing ? entryOf(editing.catalogId) : undefined
  const [step, setStep] = useState<Step>(editing ? 'configure' : 'platform')
  const [catalogId, setCatalogId] = useState(editing?.catalogId ?? '')
  const [values, setValues] = useState<ConfigValues>(() => (first ? formValues(first, editing?.config) : {}))
  const [scopes, setScopes] = useState<string[]>(() => editing?.scopes ?? [...(first?.permissions?.initial ?? [])])
  const [error, setError] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const [issued, setIssued] = useState<string | null>(null)
  const entry = entryOf(catalogId)
  const name = entry?.name ?? 'integration'

  const choose = (id: string): void => {
    const chosen = entryOf(id)
    setCatalogId(id)
    setValues(chosen ? formValues(chosen) : {})
    setScopes([...(chosen?.permissions?.initial ?? [])])
    setError(null)
  }
  const next = (): void => {
    if (!entry) setError('Please select a platform.')
    else {
      setError(null)
      setStep('configure')
    }
  }
  const save = async (): Promise<void> => {
    const problem = connectProblem(entry, values, scopes, editing !== null)
    if (problem || !entry) {
      setError(problem)
      return
    }
    setBusy(true)
    setError(null)
    try {
      const draft = { category: entry.category, catalogId: entry.id, name: entry.name, config: configToSend(entry, values), scopes: entry.permissions ? scopes : [] }
      const saved = await saveConnection(draft, editing, known, reload)
      showToast(editing ? `${isolatedText(entry.name)} updated` : `${isolatedText(entry.name)} connected`, 'success')
      if (saved.generatedApiKey) {
        setIssued(saved.generatedApiKey)
        setStep('issued')
      } else onClose()
    } catch (failure) {
      setError(describeError(failure, SaveFailedText))
    } finally {
      setBusy(false)
    }
  }

  const footer =
    step === 'issued' ? (
      <Button variant="primary" onClick={onClose}>
        Done
      </Button>
    ) : (
      <>
        <Button disabled={busy} onClick={onClose}>
          Cancel
        </Button>
        {step === 'configure' && !editing && (
          <Button disabled={busy} onClick={() => { setStep('platform') }}>
            Back
          </Button>
        )}
        {step === 'platform' ? (
          <Button variant="primary" onClick={next}>
            Next
          </Button>
        ) : (
          <Button variant="primary" busy={busy} busyText="Saving…" onClick={() => void save()}>
            {editing ? 'Save changes' : 'Connect'}
          </Button>
        )}
      </>
    )

  return (
    <Modal open onClose={onClose} closable={!busy} closeOnBackdrop={false} title={editing ? `Edit ${name}` : step === 'issued' ? `${name} connected` : 'Connect a platform'} width="md" footer={footer}>
      {step !== 'issued' && !editing && (
        <ol className="integrations-steps" aria-label="Steps">
          <li aria-current={step === 'platform' ? 'step' : undefined}>Platform</li>
          <li aria-current={step === 'configure' ? 'step' : undefined}>Configure</li>
        </ol>
      )}
      {error && <Alert tone="danger">{error}</Alert>}
      {step === 'platform' && (
        <fieldset className="integrations-platforms">
          <legend>Platform</legend>
          {entriesOf(category).map((option) => (
            <label key={option.id} className="integrations-platform">
              <input type="radio" name="platform" value={option.id} checked={catalogId === option.id} onChange={() => { choose(option.id) }} />
              <span className="integrations-platform__name">
                {option.name} {option.badge && <small className="integrations-badge">{option.badge}</small>}
              </span>
              <span className="integrations-note">{option.description}</span>
            </label>
          ))}
        </fieldset>
      )}
      {step === 'configure' && entry && <ConfigFields entry={entry} values={values} onChange={setValues} scopes={scopes} onScopes={setScopes} editing={editing !== null} disabled={busy} />}
      {step === 'issued' && issued && <KeyShownOnce apiKey={issued} />}
    </Modal>
  )
}
