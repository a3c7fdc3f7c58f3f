import { useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { UnconfirmedNotice } from '../../shared/attemptKeys/index.ts'
import { useRecordWrite } from '../../shared/humanResources/useRecordWrite.ts'
import { ConductTable } from './ConductTable.tsx'
import { infractionMatches, infractionSteps, type InfractionStep } from './conductModel.ts'
import { useConductStaleness, useInfractions } from './conductQueries.ts'
import { useConductRights } from './conductRights.ts'
import { notifiedReadBack, reviewedReadBack } from './conductReadBacks.ts'
import { ConductService, ConductWrites, type Infraction } from './conductService.ts'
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
  const step = (which: 'notify' | 'review') => ({
    endpoint: which === 'notify' ? ConductWrites.notifyInfraction : ConductWrites.reviewInfraction,
    kind: `infraction-${which}`,
    scope: which,
    send: ({ infractionId, ...key }: { infractionId: number }, signal: AbortSignal) => (which === 'notify' ? ConductService.notifyInfraction : ConductService.reviewInfraction)(infractionId, key, signal),
    readBack: which === 'notify' ? notifiedReadBack : reviewedReadBack,
    reload: stale.infractions,
    success: which === 'notify' ? 'Marked as notified' : 'Infraction reviewed',
    failure: 'An error occurred',
    refusal: 'toast' as const,
  })
  // Notify and review are one click each, and each is held after no answer until it is known.
  const steps = { notify: useRecordWrite(step('notify')), review: useRecordWrite(step('review')) }
  const busy = steps.notify.write.locked || steps.review.write.locked
  const [search, setSearch] = useState('')
  const [dialog, setDialog] = useState<Dialog>(null)

  const take = (infraction: Infraction, which: InfractionStep): void => {
    if (which === 'resolve') setDialog({ kind: 'resolve', infraction })
    else void steps[which].submit({ infractionId: infraction.id })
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
            <Button key={which} size="sm" disabled={busy} aria-label={`${StepLabels[which]}: ${isolatedText(row.staff)}`} onClick={() => { take(row, which) }}>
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
      <UnconfirmedNotice write={steps.notify.write} onRetry={steps.notify.retry} />
      <UnconfirmedNotice write={steps.review.write} onRetry={steps.review.retry} />
      <ConductTable query={infractions} columns={columns} search={search} matches={infractionMatches} noun="infractions" />
      {dialog?.kind === 'new' && <NewInfractionDialog onClose={() => { setDialog(null) }} />}
      {dialog?.kind === 'resolve' && <ResolveInfractionDialog infraction={dialog.infraction} onClose={() => { setDialog(null) }} />}
    </DataPage>
  )
}
