import { useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { ConductTable } from './ConductTable.tsx'
import { infractionMatches, infractionSteps, type InfractionStep } from './conductModel.ts'
import { useConductStaleness, useInfractions } from './conductQueries.ts'
import { useConductRights } from './conductRights.ts'
import { ConductService, type Infraction } from './conductService.ts'
import { NewInfractionDialog, ResolveInfractionDialog } from './InfractionDialogs.tsx'
import { britishDate } from './staffModel.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import './staff.css'

const StepLabels: Record<InfractionStep, string> = { notify: 'Mark notified', review: 'Review', resolve: 'Resolve' }

const statusTone = (status: string) => (status === 'Resolved' ? 'success' : status === 'Pending' ? 'warning' : 'info')

type Dialog = { kind: 'new' } | { kind: 'resolve'; infraction: Infraction } | null

export function InfractionsScreen() {
  const rights = useConductRights()
  const infractions = useInfractions()
  const stale = useConductStaleness()
  const flight = useSingleFlight()
  const [search, setSearch] = useState('')
  const [dialog, setDialog] = useState<Dialog>(null)

  // Notify and review are one click each; a failure shows in the service's words.
  const step = (infraction: Infraction, which: InfractionStep): void => {
    if (which === 'resolve') {
      setDialog({ kind: 'resolve', infraction })
      return
    }
    void flight.start({
      run: () => (which === 'notify' ? ConductService.notifyInfraction(infraction.id) : ConductService.reviewInfraction(infraction.id)),
      reload: stale.infractions,
      success: () => (which === 'notify' ? 'Marked as notified' : 'Infraction reviewed'),
      failure: 'An error occurred',
    })
  }

  const columns: DataColumn<Infraction>[] = [
    { key: 'date', header: 'Date', width: '130px', render: (row) => britishDate(row.date) || '—' },
    { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
    { key: 'description', header: 'Description', render: (row) => <bdi>{row.description}</bdi> },
    { key: 'status', header: 'Status', render: (row) => <Badge tone={statusTone(row.status)}><bdi>{row.status || '—'}</bdi></Badge> },
    { key: 'notified', header: 'Notified', render: (row) => (row.notified ? 'Yes' : 'No') },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      render: (row) => (
        <span className="staff-row-buttons">
          {infractionSteps(row, rights.reviewInfractions).map((which) => (
            <Button key={which} size="sm" disabled={flight.busy} aria-label={`${StepLabels[which]}: ${isolatedText(row.staff)}`} onClick={() => { step(row, which) }}>
              {StepLabels[which]}
            </Button>
          ))}
        </span>
      ),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Infractions" actions={<Button size="sm" variant="primary" onClick={() => { setDialog({ kind: 'new' }) }}>New Infraction</Button>} />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search infractions" />
      </DataPage.StickyHeader>
      <ConductTable query={infractions} columns={columns} search={search} matches={infractionMatches} noun="infractions" />
      {dialog?.kind === 'new' && <NewInfractionDialog onClose={() => { setDialog(null) }} />}
      {dialog?.kind === 'resolve' && <ResolveInfractionDialog infraction={dialog.infraction} onClose={() => { setDialog(null) }} />}
    </DataPage>
  )
}
