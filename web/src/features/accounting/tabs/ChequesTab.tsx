import { Button } from '../../../kit/Button.tsx'
import { useTabRows } from '../accountingQueries.ts'
import { AccountingService, type ChequeRow } from '../accountingService.ts'
import { nextChequeStages } from '../accountRules.ts'
import type { AccountingTabProps } from './accountingTab.ts'
import { EntryButton, TabTable } from './TabTable.tsx'
import { actionsColumn, sortable, two, type TabColumn } from './tabColumns.tsx'

const directionName = (row: ChequeRow): string => (row.direction === 2 ? 'Issued' : 'Received')

export function Cheques({ catalogue, can, view, openEntry, showDetails }: AccountingTabProps) {
  const rows = useTabRows('cheques', AccountingService.cheques)
  const stageName = (stage: number): string => catalogue.chequeStages.find((entry) => entry.value === stage)?.name ?? 'Pending'
  const columns: TabColumn<ChequeRow>[] = [
    ...sortable<ChequeRow>([
      { key: 'number', header: 'Cheque' },
      { key: 'direction', header: 'Direction', render: directionName, sortText: directionName },
      { key: 'amount', header: 'Amount', className: 'num', render: (row) => two(row.amount) },
      { key: 'stage', header: 'Status', render: (row) => stageName(row.stage), sortText: (row) => stageName(row.stage) },
    ]),
    actionsColumn((row: ChequeRow) => (
      <span className="row-actions">
        {nextChequeStages(catalogue.chequeStages, row.stage, can('authorize')).length > 0 && (
          <Button size="sm" onClick={() => { openEntry('chequeStatus', { id: row.id, stage: row.stage, amount: row.amount }); }}>
            Update status
          </Button>
        )}
        <Button size="sm" onClick={() => { showDetails({ kind: 'audit', chequeId: row.id }); }}>
          View audit
        </Button>
      </span>
    )),
  ]
  return (
    <TabTable
      columns={columns}
      rows={rows}
      view={view}
      getRowKey={(row) => row.id}
      emptyTitle="No cheques found"
      emptyDescription="Received and issued cheques will appear here."
    />
  )
}

export const ChequesActions = ({ openEntry }: AccountingTabProps) => <EntryButton openEntry={openEntry} kind="cheque" label="Receive cheque" />
