import { useMemo, useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { ArrowLeftRight, ClipboardList, RefreshCw } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Select } from '../../kit/Field.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Tabs, TabPanel } from '../../kit/Tabs.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import type { TransferAccess } from './transferAccess.ts'
import { TransferDraftRows } from './TransferDraftRows.tsx'
import { TransferFilters } from './TransferFilters.tsx'
import { defaultFilter, Dimensions, passes, statsOf, summarise, type Dimension, type TransferGroup } from './transferList.ts'
import { localDraftKeyOf, TransferPaths, type TransferBase } from './transferPaths.ts'
import { useTransfers } from './transferQueries.ts'
import { TransferStatsBar } from './TransferStatsBar.tsx'
import { TransferDetailsTable, TransferSummaryTable } from './TransferTables.tsx'

type View = 'summary' | 'details'

// The transfers of a period: grouped in the summary, one by one in the details.
export function TransfersScreen({ base, access }: { base: TransferBase; access: TransferAccess }) {
  const navigate = useNavigate()
  const paths = TransferPaths(base)
  const list = useTransfers()
  const [filter, setFilter] = useState(() => defaultFilter(new Date()))
  const [view, setView] = useState<View>('details')
  const [dimension, setDimension] = useState<Dimension>('fromStore')
  const [group, setGroup] = useState<TransferGroup | null>(null)
  const all = useMemo(() => list.data ?? [], [list.data])
  const shown = useMemo(() => all.filter((transfer) => passes(transfer, filter)), [all, filter])
  const groups = useMemo(() => summarise(shown, dimension), [shown, dimension])
  const inGroup = group === null ? shown : (groups.find((entry) => entry.key === group.key)?.members ?? [])
  const choose = (chosen: TransferGroup) => {
    setGroup(chosen)
    setView('details')
  }
  return (
    <div className="transfers-page">
      <PageHeader
        icon={<ArrowLeftRight aria-hidden="true" />}
        title="Stock Transfers"
        subtitle="Stock moving between stores, and what has been received."
        tools={<Button icon={<RefreshCw aria-hidden="true" size={16} />} disabled={list.isFetching} onClick={() => void list.refetch()}>Refresh</Button>}
      />
      <p className="transfer-actions">
        <Button icon={<ClipboardList aria-hidden="true" size={16} />} onClick={() => { navigate(paths.requisitions) }}>Requisitions</Button>
        {access.move && (
          <>
            <Button title="Request stock from another store" onClick={() => { navigate(paths.newRequisition) }}>Make requisition</Button>
            <Button variant="primary" title="Move stock between stores" onClick={() => { navigate(paths.wizard) }}>New transfer</Button>
          </>
        )}
      </p>
      <TransferFilters filter={filter} transfers={all} onChange={(next) => { setFilter(next); setGroup(null) }} />
      <SearchBar value={filter.search} onChange={(search) => { setFilter({ ...filter, search }) }} placeholder="Search transfer number, store, staff or manufacturer…" />
      {list.isError && <Alert action={<Button size="sm" onClick={() => void list.refetch()}>Try again</Button>}>{describeError(list.error, 'Failed to load transfers.')}</Alert>}
      <TransferStatsBar stats={statsOf(view === 'details' ? inGroup : shown)} first={view === 'summary' ? { label: 'Groups', count: groups.length } : { label: 'Transfers', count: inGroup.length }} values={access.values} />
      <Tabs value={view} onChange={setView} label="Transfer views" items={[{ value: 'summary', label: 'Summary' }, { value: 'details', label: 'Details' }]}>
        <TabPanel value="summary">
          <label className="kit-field transfer-filter">
            <span className="kit-field__label">Summarize By</span>
            <Select value={dimension} onChange={(event) => { setDimension(event.target.value as Dimension); setGroup(null) }}>
              {Dimensions.map((entry) => (
                <option key={entry.value} value={entry.value}>{entry.label}</option>
              ))}
            </Select>
          </label>
          <TransferSummaryTable groups={groups} values={access.values} onChoose={choose} />
        </TabPanel>
        <TabPanel value="details">
          {group !== null && (
            <p className="transfer-group-note">
              Showing {group.label}. <Button size="sm" variant="ghost" onClick={() => { setGroup(null) }}>Show all</Button>
            </p>
          )}
          <TransferDraftRows draftKey={localDraftKeyOf(base)} wizardPath={paths.wizard} canMove={access.move} />
          {list.isPending ? <StateMessage kind="empty" title="Loading..." /> : <TransferDetailsTable transfers={inGroup} values={access.values} detailPath={paths.detail} />}
        </TabPanel>
      </Tabs>
    </div>
  )
}
