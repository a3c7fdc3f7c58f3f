import { useState } from 'react'
import { ExternalLink, Plus } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import type { Area } from '../catalogue.ts'
import { AppCard } from './AppCard.tsx'
import { AppFormDialog } from './AppFormDialog.tsx'
import { AppsGate } from './AppsGate.tsx'
import type { DataApiApp } from './dataApiService.ts'

export interface IssuedKeys {
  keys: Readonly<Record<string, string>>
  add: (appId: string, apiKey: string) => void
}

// The data API apps, each with its own key and scopes.
export function DataApiArea({ area, issued }: { area: Area; issued: IssuedKeys }) {
  const [dialog, setDialog] = useState<{ editing: DataApiApp | null } | null>(null)
  return (
    <section className="integrations-area" aria-labelledby="integrations-data-api">
      <header className="integrations-area__head">
        <div>
          <h2 id="integrations-data-api">{area.title}</h2>
          <p className="integrations-note">
            {area.description}{' '}
            <a href="/docs/api-reference.html" target="_blank" rel="noreferrer">
              API reference <ExternalLink size={12} aria-hidden />
            </a>
          </p>
        </div>
        <Button variant="primary" icon={<Plus size={16} aria-hidden />} onClick={() => { setDialog({ editing: null }) }}>
          Create API app
        </Button>
      </header>
      <AppsGate>
        {(apps) =>
          apps.length === 0 ? (
            <p className="integrations-empty">No API apps yet.</p>
          ) : (
            <div className="integrations-cards">
              {apps.map((app) => (
                <AppCard key={app.id} app={app} issuedKey={issued.keys[app.id]} onIssued={issued.add} onEdit={() => { setDialog({ editing: app }) }} />
              ))}
            </div>
          )
        }
      </AppsGate>
      {dialog && <AppFormDialog editing={dialog.editing} onClose={() => { setDialog(null) }} onIssued={issued.add} />}
    </section>
  )
}
