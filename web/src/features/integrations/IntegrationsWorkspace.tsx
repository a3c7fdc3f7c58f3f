import { useState } from 'react'
import { Plug } from 'lucide-react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { ConnectionAreas, type CategoryId } from './catalogue.ts'
import { ConnectionArea } from './ConnectionArea.tsx'
import { useIntegrations } from './integrationQueries.ts'
import './integrations.css'

// The integration workspace: the connection areas in a sidebar, the chosen one beside it.
export function IntegrationsWorkspace() {
  const load = useIntegrations()
  const [open, setOpen] = useState<CategoryId>('ecommerce')
  const rows = load.data ?? []
  const area = ConnectionAreas.find((candidate) => candidate.id === open) ?? ConnectionAreas[0]
  const activeIn = (category: CategoryId): number => rows.filter((row) => row.category === category && row.active).length
  return (
    <div className="integrations">
      <nav className="integrations-nav" aria-label="Integration areas">
        <h2 className="integrations-nav__group">Connections</h2>
        <ul>
          {ConnectionAreas.map((candidate) => (
            <li key={candidate.id}>
              <button type="button" className="integrations-nav__item" aria-current={candidate.id === open ? 'page' : undefined} onClick={() => { setOpen(candidate.id); }}>
                <span>{candidate.title}</span>
                <Badge tone={activeIn(candidate.id) > 0 ? 'success' : 'neutral'}>{`${String(activeIn(candidate.id))} Active`}</Badge>
              </button>
            </li>
          ))}
        </ul>
      </nav>
      <div className="integrations-main">
        {load.isPending ? (
          <LoadingSpinner />
        ) : load.isError ? (
          <StateMessage kind="failed" title="Failed to load integrations" action={<Button onClick={() => void load.refetch()}>Try again</Button>}>
            {describeError(load.error, 'Failed to load integrations')}
          </StateMessage>
        ) : (
          <ConnectionArea key={area.id} area={area} records={rows.filter((row) => row.category === area.id)} all={rows} />
        )}
      </div>
    </div>
  )
}

export function IntegrationsScreen() {
  return (
    <div className="integrations-page">
      <PageHeader icon={<Plug size={22} aria-hidden />} title="Integrations" subtitle="Connect outside platforms to your business." />
      <IntegrationsWorkspace />
    </div>
  )
}
