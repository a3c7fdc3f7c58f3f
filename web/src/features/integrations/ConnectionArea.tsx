import { useState } from 'react'
import { Plus } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import type { ConnectionAreaInfo } from './catalogue.ts'
import { ConnectDialog } from './ConnectDialog.tsx'
import { IntegrationCard } from './IntegrationCard.tsx'
import type { IntegrationRecord } from './integrationService.ts'

interface ConnectionAreaProps {
  area: ConnectionAreaInfo
  records: readonly IntegrationRecord[]
  all: readonly IntegrationRecord[]
  // Inside the Payment area, under the gateways: no heading of its own.
  folded?: boolean
}

// A category's connections as cards, with "Add New".
export function ConnectionArea({ area, records, all, folded = false }: ConnectionAreaProps) {
  const [dialog, setDialog] = useState<{ editing: IntegrationRecord | null } | null>(null)
  return (
    <section className="integrations-area" aria-labelledby={folded ? undefined : `integrations-${area.id}`} aria-label={folded ? `Other ${area.title} connections` : undefined}>
      <header className="integrations-area__head">
        {folded ? (
          <span />
        ) : (
          <div>
            <h2 id={`integrations-${area.id}`}>{area.title}</h2>
            <p className="integrations-note">{area.description}</p>
          </div>
        )}
        <Button variant="primary" icon={<Plus size={16} aria-hidden />} onClick={() => { setDialog({ editing: null }) }}>
          {folded ? 'Add connection' : 'Add New'}
        </Button>
      </header>
      {records.length === 0 ? (
        <p className="integrations-empty">No {area.title} connections yet.</p>
      ) : (
        <div className="integrations-cards">
          {records.map((record) => (
            <IntegrationCard key={record.id} record={record} onEdit={() => { setDialog({ editing: record }) }} />
          ))}
        </div>
      )}
      {dialog && <ConnectDialog category={area.id} editing={dialog.editing} known={all} onClose={() => { setDialog(null) }} />}
    </section>
  )
}
