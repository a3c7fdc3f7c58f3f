import { useState, type ReactNode } from 'react'
import { Plug } from 'lucide-react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { ConnectionAreas, DeveloperAreas, type Area, type AreaId } from './catalogue.ts'
import { ConnectionArea } from './ConnectionArea.tsx'
import { DataApiArea, type IssuedKeys } from './dataApi/DataApiArea.tsx'
import { WebhooksArea } from './dataApi/WebhooksArea.tsx'
import { PaymentArea } from './gateways/PaymentArea.tsx'
import { useIntegrations } from './integrationQueries.ts'
import './integrations.css'

function NavGroup({ title, areas, open, onOpen, badge }: { title: string; areas: readonly Area[]; open: AreaId; onOpen: (id: AreaId) => void; badge?: (id: AreaId) => ReactNode }) {
  return (
    <>
      <h2 className="integrations-nav__group">{title}</h2>
      <ul>
        {areas.map((area) => (
          <li key={area.id}>
            <button type="button" className="integrations-nav__item" aria-current={area.id === open ? 'page' : undefined} onClick={() => { onOpen(area.id) }}>
              <span>{area.title}</span>
              {badge?.(area.id)}
            </button>
          </li>
        ))}
      </ul>
    </>
  )
}

// The integration workspace: the areas in a sidebar, the chosen one beside it.
// Keys issued to data API apps are held here, shown until the page is left.
export function IntegrationsWorkspace() {
  const load = useIntegrations()
  const [open, setOpen] = useState<AreaId>('ecommerce')
  const [keys, setKeys] = useState<Readonly<Record<string, string>>>({})
  const issued: IssuedKeys = { keys, add: (appId, apiKey) => { setKeys((held) => ({ ...held, [appId]: apiKey })) } }
  const rows = load.data ?? []
  const activeIn = (id: AreaId): number => rows.filter((row) => row.category === id && row.active).length
  const connection = ConnectionAreas.find((area) => area.id === open)
  const developer = DeveloperAreas.find((area) => area.id === open)
  const main = connection ? (
    load.isPending ? (
      <LoadingSpinner />
    ) : load.isError ? (
      <StateMessage kind="failed" title="Failed to load integrations" action={<Button onClick={() => void load.refetch()}>Try again</Button>}>
        {describeError(load.error, 'Failed to load integrations')}
      </StateMessage>
    ) : (
      <ConnectionArea key={connection.id} area={connection} records={rows.filter((row) => row.category === connection.id)} all={rows} folded={connection.id === 'payment'} />
    )
  ) : developer?.id === 'data_api' ? (
    <DataApiArea area={developer} issued={issued} />
  ) : (
    developer && <WebhooksArea area={developer} />
  )
  const shown = connection?.id === 'payment' ? <PaymentArea title={connection.title} description={connection.description} connections={main} /> : main
  return (
    <div className="integrations">
      <nav className="integrations-nav" aria-label="Integration areas">
        <NavGroup
          title="Connections"
          areas={ConnectionAreas}
          open={open}
          onOpen={setOpen}
          badge={(id) => <Badge tone={activeIn(id) > 0 ? 'success' : 'neutral'}>{`${String(activeIn(id))} Active`}</Badge>}
        />
        <NavGroup title="Developer" areas={DeveloperAreas} open={open} onOpen={setOpen} />
      </nav>
      <div className="integrations-main">{shown}</div>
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
