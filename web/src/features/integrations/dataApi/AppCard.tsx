import { useState } from 'react'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { KeyShownOnce } from '../KeyShownOnce.tsx'
import { maskedKey } from '../secretConfig.ts'
import { useReloadApps } from './dataApiQueries.ts'
import { DataApiService, type DataApiApp } from './dataApiService.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface AppCardProps {
  app: DataApiApp
  issuedKey: string | undefined
  onIssued: (appId: string, apiKey: string) => void
  onEdit: () => void
}

export function AppCard({ app, issuedKey, onIssued, onEdit }: AppCardProps) {
  const reload = useReloadApps()
  const flight = useSingleFlight()
  const [asking, setAsking] = useState<'revoke' | 'rotate' | null>(null)
  const revoke = async (): Promise<void> => {
    await flight.start({ run: () => DataApiService.revoke(app.id), reload, success: () => 'App revoked', failure: 'Failed to revoke app' })
    setAsking(null)
  }
  const rotate = async (): Promise<void> => {
    const outcome = await flight.start({ run: () => DataApiService.rotate(app.id), reload, success: () => 'API key rotated. Copy the new key now.', failure: 'Failed to rotate API key' })
    setAsking(null)
    if ((outcome.kind === 'done' || outcome.kind === 'done-stale') && outcome.result.apiKey) onIssued(app.id, outcome.result.apiKey)
  }
  return (
    <article className="integrations-card" aria-label={app.name}>
      <header className="integrations-card__head">
        <h3>{app.name}</h3>
        <Badge tone={app.active ? 'success' : 'neutral'}>{app.active ? 'Active' : 'Revoked'}</Badge>
      </header>
      {issuedKey && app.active ? (
        <KeyShownOnce apiKey={issuedKey} notice="Copy this API key now. It is shown only until you leave this page." />
      ) : (
        app.apiKeyPrefix && (
          <p className="integrations-card__key">
            <code aria-label="API key prefix">{maskedKey(app.apiKeyPrefix)}</code>
          </p>
        )
      )}
      <ul className="integrations-card__scopes" aria-label="Scopes">
        {app.permissions.map((scope) => (
          <li key={scope}>
            <code>{scope}</code>
          </li>
        ))}
      </ul>
      {app.active && (
        <footer className="integrations-card__actions">
          {asking === 'revoke' ? (
            <>
              <span role="alert">Revoke this app?</span>
              <Button size="sm" variant="danger" busy={flight.busy} onClick={() => void revoke()}>
                Revoke
              </Button>
              <Button size="sm" disabled={flight.busy} onClick={() => { setAsking(null) }}>
                Keep
              </Button>
            </>
          ) : (
            <>
              <Button size="sm" disabled={flight.busy} onClick={onEdit}>
                Edit
              </Button>
              <Button size="sm" disabled={flight.busy} onClick={() => { setAsking('rotate') }}>
                Rotate key
              </Button>
              <Button size="sm" variant="danger" disabled={flight.busy} onClick={() => { setAsking('revoke') }}>
                Revoke
              </Button>
            </>
          )}
        </footer>
      )}
      <ConfirmDialog
        open={asking === 'rotate'}
        onClose={() => { setAsking(null) }}
        onConfirm={() => void rotate()}
        title="Rotate API key"
        message={`Rotate the API key for ${isolatedText(app.name)}? The existing key will stop working immediately.`}
        confirmLabel="Rotate key"
        loading={flight.busy}
      />
    </article>
  )
}
