import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import type { Area } from '../catalogue.ts'
import { AppsGate } from './AppsGate.tsx'
import { useReloadApps } from './dataApiQueries.ts'
import { DataApiService, type DataApiApp } from './dataApiService.ts'
import { webhookProblem } from './scopes.ts'

function WebhookRow({ app }: { app: DataApiApp }) {
  const reload = useReloadApps()
  const flight = useSingleFlight()
  const [editing, setEditing] = useState(false)
  const [address, setAddress] = useState(app.webhookUrl)
  const [error, setError] = useState<string | null>(null)
  const save = async (): Promise<void> => {
    const problem = webhookProblem(address)
    setError(problem)
    if (problem) return
    const outcome = await flight.start({
      run: () => DataApiService.update(app.id, { name: app.name, permissions: app.permissions, webhookUrl: address.trim() }),
      reload,
      success: () => 'Webhook URL saved',
      failure: 'Failed to save webhook URL',
    })
    if (outcome.kind === 'done' || outcome.kind === 'done-stale') setEditing(false)
  }
  return (
    <li className="webhooks-row">
      <strong>{app.name}</strong>
      {editing ? (
        <form
          className="webhooks-row__form"
          onSubmit={(event) => {
            event.preventDefault()
            void save()
          }}
        >
          <TextField label={<>Webhook URL for <bdi>{app.name}</bdi></>} inputMode="url" value={address} error={error} placeholder="https://example.com/webhooks" onChange={(event) => { setAddress(event.target.value) }} />
          <Button type="submit" variant="primary" busy={flight.busy} busyText="Saving…">
            Save
          </Button>
          <Button disabled={flight.busy} onClick={() => { setEditing(false) }}>
            Cancel
          </Button>
        </form>
      ) : (
        <>
          <span className={app.webhookUrl ? 'webhooks-row__address' : 'integrations-note'}>{app.webhookUrl || 'Not configured'}</span>
          <Button
            size="sm"
            onClick={() => {
              setAddress(app.webhookUrl)
              setError(null)
              setEditing(true)
            }}
          >
            Edit
          </Button>
        </>
      )}
    </li>
  )
}

// Where each active app's events are sent.
export function WebhooksArea({ area }: { area: Area }) {
  return (
    <section className="integrations-area" aria-labelledby="integrations-webhooks">
      <header className="integrations-area__head">
        <div>
          <h2 id="integrations-webhooks">{area.title}</h2>
          <p className="integrations-note">{area.description}</p>
        </div>
      </header>
      <AppsGate>
        {(apps) => {
          const active = apps.filter((app) => app.active)
          return active.length === 0 ? (
            <p className="integrations-empty">No active API apps. Create one under Data API to send it events.</p>
          ) : (
            <ul className="webhooks">
              {active.map((app) => (
                <WebhookRow key={app.id} app={app} />
              ))}
            </ul>
          )
        }}
      </AppsGate>
    </section>
  )
}
