import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { dayText } from '../../../shared/format/formatters.ts'
import { useInventoryLookups } from '../../../shared/inventoryOperations/inventoryLookupQueries.ts'
import { countKeys } from '../queryKeys.ts'
import { useCountSessions } from './countQueries.ts'
import { accuracy, accuracyNote, compactNaira } from './countRules.ts'
import { scopeName } from './countScopes.ts'
import { NewSessionDialog } from './NewSessionDialog.tsx'
import { inRegisterFilter, NoRegisterFilter } from './registerFilter.ts'
import { RegisterFilters } from './RegisterFilters.tsx'
import { SelectionDialog } from './SelectionDialog.tsx'
import type { CountSession } from './stockCountService.ts'

type StatusTab = 'all' | 'open' | 'finalized'

interface Props {
  canManage: boolean
  // Sessions cancelled during this visit, which the register no longer lists.
  cancelled: ReadonlySet<number>
  onOpen: (id: number) => void
}

const storeOf = (session: CountSession): string => session.store || `Store ${String(session.storeId)}`

export function CountRegister({ canManage, cancelled, onOpen }: Props) {
  const client = useQueryClient()
  const sessions = useCountSessions()
  const lookups = useInventoryLookups(['stores'])
  const [search, setSearch] = useState('')
  const [tab, setTab] = useState<StatusTab>('all')
  const [creating, setCreating] = useState(false)
  const [filter, setFilter] = useState(NoRegisterFilter)
  const [viewing, setViewing] = useState<CountSession | null>(null)
  const listed = (sessions.data ?? []).filter((session) => !cancelled.has(session.id))
  const needle = search.trim().toLowerCase()
  const shown = listed
    .filter((session) => tab === 'all' || session.completed === (tab === 'finalized'))
    .filter((session) => inRegisterFilter(session, filter))
    .filter((session) => needle === '' || `${session.description} ${storeOf(session)} ${scopeName(session.selectionMode)}`.toLowerCase().includes(needle))
  const columns: DataColumn<CountSession>[] = [
    {
      key: 'session',
      header: 'Session',
      render: (session) => (
        <div>
          <strong>{session.description}</strong>
          <div className="muted">{`${storeOf(session)} · Started ${dayText(session.startDate)}`}</div>
        </div>
      ),
    },
    {
      key: 'scope',
      header: 'Product scope',
      render: (session) => (
        <div>
          <div>{scopeName(session.selectionMode)}</div>
          <Button size="sm" variant="ghost" onClick={() => { setViewing(session) }}>View selection</Button>
        </div>
      ),
    },
    {
      key: 'accuracy',
      header: 'Count accuracy',
      render: (session) => {
        const figure = accuracy(session.matchedProducts, session.totalProducts)
        return (
          <div title={accuracyNote(session)}>
            <Badge tone={figure.tone}>{`${figure.percent.toFixed(1)}%`}</Badge>
            <div className="muted">{`${String(session.matchedProducts)} matched / ${String(session.totalProducts)} · ${String(session.unmatchedProducts)} unmatched`}</div>
          </div>
        )
      },
    },
    { key: 'impact', header: 'Financial impact', render: (session) => `Gain ${compactNaira(session.estimatedGain)} · Loss ${compactNaira(session.estimatedLoss)}` },
    { key: 'status', header: 'Status', render: (session) => <Badge tone={session.completed ? 'neutral' : 'info'}>{session.completed ? 'Finalized' : 'In progress'}</Badge> },
    { key: 'open', header: <span className="kit-visually-hidden">Actions</span>, render: (session) => <Button size="sm" onClick={() => { onOpen(session.id) }}>{session.completed ? 'View audit' : 'Open session'}</Button> },
  ]
  const open = listed.filter((session) => !session.completed).length
  const stores = [...new Map(listed.map((session) => [session.storeId, { id: session.storeId, name: storeOf(session) }])).values()].sort((first, second) => first.name.localeCompare(second.name))
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Stock Count" actions={canManage && <Button variant="primary" onClick={() => { setCreating(true) }}>New session</Button>} />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search sessions..." />
      </DataPage.StickyHeader>
      <DataPage.Tabs
        ariaLabel="Session status"
        activeKey={tab}
        onChange={(key) => { setTab(key as StatusTab) }}
        tabs={[
          { key: 'all', label: 'All sessions', count: listed.length },
          { key: 'open', label: 'In progress', count: open },
          { key: 'finalized', label: 'Finalized', count: listed.length - open },
        ]}
      />
      <RegisterFilters stores={stores} filter={filter} onFilter={setFilter} />
      <DataPage.Table
        columns={columns}
        rows={shown}
        isLoading={sessions.isLoading}
        isError={sessions.isError}
        error={describeError(sessions.error, 'Unable to load stock-count sessions. Refresh and try again.')}
        onRetry={() => void sessions.refetch()}
        emptyTitle="No stock-count sessions"
      />
      {viewing && <SelectionDialog session={viewing} onClose={() => { setViewing(null) }} />}
      {creating && (
        <NewSessionDialog
          stores={lookups.stores}
          onClose={() => { setCreating(false) }}
          onCreated={(id) => {
            setCreating(false)
            void client.invalidateQueries({ queryKey: countKeys.all })
            if (id !== null) onOpen(id)
          }}
        />
      )}
    </DataPage>
  )
}
