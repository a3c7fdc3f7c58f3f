import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { useReloadApps } from './dataApiQueries.ts'
import { DataApiService, type DataApiApp } from './dataApiService.ts'
import { appProblem, ScopeGroups } from './scopes.ts'

interface AppFormDialogProps {
  editing: DataApiApp | null
  onClose: () => void
  // A new app's key, for its card to show until the page is left.
  onIssued: (appId: string, apiKey: string) => void
}

export function AppFormDialog({ editing, onClose, onIssued }: AppFormDialogProps) {
  const reload = useReloadApps()
  const flight = useSingleFlight()
  const [name, setName] = useState(editing?.name ?? '')
  const [permissions, setPermissions] = useState<string[]>(editing?.permissions ?? [])
  const [webhookUrl, setWebhookUrl] = useState(editing?.webhookUrl ?? '')
  const [error, setError] = useState<string | null>(null)
  const toggle = (scope: string): void => {
    setPermissions((held) => (held.includes(scope) ? held.filter((one) => one !== scope) : [...held, scope]))
  }
  const save = async (): Promise<void> => {
    const problem = appProblem(name, permissions, webhookUrl)
    setError(problem)
    if (problem) return
    const draft = { name: name.trim(), permissions, webhookUrl: webhookUrl.trim() }
    const outcome = await flight.start({
      run: async () => (editing ? (await DataApiService.update(editing.id, draft), null) : DataApiService.create(draft)),
      reload,
      success: () => (editing ? 'App updated' : 'API app created'),
      failure: 'Failed to save app',
    })
    if (outcome.kind === 'failed') setError(outcome.message)
    if (outcome.kind !== 'done' && outcome.kind !== 'done-stale') return
    if (outcome.result?.id && outcome.result.apiKey) onIssued(outcome.result.id, outcome.result.apiKey)
    onClose()
  }
  return (
    <FormDialog open onClose={onClose} title={editing ? <>Edit <bdi>{editing.name}</bdi></> : 'Create API app'} onSubmit={() => void save()} busy={flight.busy} error={error} submitLabel={editing ? 'Save' : 'Create app'}>
      <TextField label="App name" value={name} onChange={(event) => { setName(event.target.value) }} autoComplete="off" />
      {ScopeGroups.map((group) => (
        <fieldset key={group.title} className="integrations-scopes">
          <legend>{group.title}</legend>
          {group.scopes.map((scope) => (
            <Checkbox
              key={scope.scope}
              label={<span><strong>{scope.label}</strong> <span className="integrations-note">{scope.detail}</span></span>}
              checked={permissions.includes(scope.scope)}
              onChange={() => { toggle(scope.scope) }}
            />
          ))}
        </fieldset>
      ))}
      <TextField label="Webhook URL (optional)" inputMode="url" placeholder="https://example.com/webhooks" value={webhookUrl} onChange={(event) => { setWebhookUrl(event.target.value) }} />
    </FormDialog>
  )
}
