import { useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { entryOf } from './catalogue.ts'
import { useReloadIntegrations } from './integrationQueries.ts'
import { IntegrationService, type IntegrationRecord } from './integrationService.ts'
import { KeyShownOnce } from './KeyShownOnce.tsx'
import { maskedKey } from './secretConfig.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

type Asking = 'rotate' | 'disconnect' | null

// One connection: its state, its key's prefix and scopes, and its actions.
export function IntegrationCard({ record, onEdit }: { record: IntegrationRecord; onEdit: () => void }) {
  const reload = useReloadIntegrations()
  const flight = useSingleFlight()
  const [asking, setAsking] = useState<Asking>(null)
  const [rotated, setRotated] = useState<string | null>(null)
  const entry = entryOf(record.catalogId)
  const name = record.name || entry?.name || record.catalogId

  const test = (): void =>
    void flight.start({
      run: async () => {
        if (!(await IntegrationService.test(record.id))) throw new Error(`${name} connection test failed`)
      },
      success: () => `${name} connection is healthy`,
      failure: `${name} connection test failed`,
    })
  const disconnect = async (): Promise<void> => {
    const outcome = await flight.start({ run: () => IntegrationService.remove(record.id), reload, success: () => `${name} disconnected`, failure: 'Failed to disconnect integration' })
    if (outcome.kind !== 'ignored') setAsking(null)
  }
  const rotate = async (): Promise<void> => {
    const outcome = await flight.start({ run: () => IntegrationService.rotate(record.id), reload, success: () => `API key rotated for ${name}`, failure: 'Failed to rotate API key' })
    if (outcome.kind === 'ignored') return
    setAsking(null)
    if (outcome.kind !== 'failed') setRotated(outcome.result.generatedApiKey)
  }

  return (
    <article className="integrations-card" aria-label={name}>
      <header className="integrations-card__head">
        <h3>{name}</h3>
        {entry?.badge && <small className="integrations-badge">{entry.badge}</small>}
        <Badge tone={record.active ? 'success' : 'neutral'}>{record.active ? 'Active' : 'Inactive'}</Badge>
      </header>
      <p className="integrations-note">{record.description || entry?.description}</p>
      {record.apiKeyPrefix && (
        <p className="integrations-card__key">
          <code aria-label="API key prefix">{maskedKey(record.apiKeyPrefix)}</code> <span>v{record.keyVersion}</span>
        </p>
      )}
      {record.scopes.length > 0 && (
        <ul className="integrations-card__scopes" aria-label="Scopes">
          {record.scopes.map((scope) => (
            <li key={scope}>
              <code>{scope}</code>
            </li>
          ))}
        </ul>
      )}
      <footer className="integrations-card__actions">
        <Button size="sm" disabled={flight.busy} onClick={test}>
          Test connection
        </Button>
        <Button size="sm" disabled={flight.busy} onClick={onEdit}>
          Edit
        </Button>
        {record.apiKeyPrefix && (
          <Button size="sm" disabled={flight.busy} onClick={() => { setAsking('rotate') }}>
            Rotate key
          </Button>
        )}
        <Button size="sm" variant="danger" disabled={flight.busy} onClick={() => { setAsking('disconnect') }}>
          Disconnect
        </Button>
      </footer>
      <ConfirmDialog
        open={asking === 'rotate'}
        onClose={() => { setAsking(null) }}
        onConfirm={() => void rotate()}
        title="Rotate API key"
        message={`Rotate the API key for ${isolatedText(name)}? The current key will stop working immediately.`}
        confirmLabel="Rotate key"
        loading={flight.busy}
      />
      <ConfirmDialog
        open={asking === 'disconnect'}
        onClose={() => { setAsking(null) }}
        onConfirm={() => void disconnect()}
        title="Disconnect"
        message={`Disconnect ${isolatedText(name)}? This cannot be undone.`}
        confirmLabel="Disconnect"
        loading={flight.busy}
      />
      <Modal
        open={rotated !== null}
        onClose={() => { setRotated(null) }}
        title="API Key Rotated"
        width="md"
        footer={
          <Button variant="primary" onClick={() => { setRotated(null) }}>
            Done
          </Button>
        }
      >
        {rotated && <KeyShownOnce apiKey={rotated} />}
      </Modal>
    </article>
  )
}
