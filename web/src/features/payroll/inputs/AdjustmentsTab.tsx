import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { Field, Select } from '../../../kit/Field.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { dayText } from '../../../shared/format/formatters.ts'
import { reportWithFixedFailure } from '../fixedFailure.ts'
import { payrollInputKeys } from '../queryKeys.ts'
import { AdjustmentDialog } from './AdjustmentDialog.tsx'
import { adjustmentAmountText, appliedQuery, inputStatusText, matchesAdjustment, type AppliedFilter } from './adjustmentRules.ts'
import { AdjustmentService, type Adjustment } from './adjustmentService.ts'

type Open = { kind: 'edit'; adjustment: Adjustment | null } | { kind: 'delete'; adjustment: Adjustment } | null

// "Payroll adjustments": one-off earnings and deductions for the next payroll.
export function AdjustmentsTab() {
  const [filter, setFilter] = useState<AppliedFilter>('pending')
  const list = useQuery({ queryKey: payrollInputKeys.list({ kind: 'adjustments', filter }), queryFn: () => AdjustmentService.list(appliedQuery(filter)) })
  const { formatCurrency } = useSettings()
  const flight = useSingleFlight()
  const [search, setSearch] = useState('')
  const [open, setOpen] = useState<Open>(null)
  const reload = () => list.refetch()
  const remove = async (adjustment: Adjustment): Promise<void> => {
    const outcome = await flight.start({ run: () => AdjustmentService.remove(adjustment.adjustmentId), reload, success: () => 'Payroll input deleted', failure: 'Inputs already applied to payroll cannot be deleted' }, { quiet: true })
    reportWithFixedFailure(outcome, 'Inputs already applied to payroll cannot be deleted')
    if (outcome.kind !== 'ignored') setOpen(null)
  }
  const columns: DataColumn<Adjustment>[] = [
    { key: 'date', header: 'Effective date', render: (row) => dayText(row.date) },
    { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
    { key: 'remarks', header: 'Reason', render: (row) => <bdi>{row.remarks}</bdi> },
    { key: 'amount', header: 'Amount', className: 'num', render: (row) => adjustmentAmountText(row, formatCurrency) },
    { key: 'status', header: 'Status', render: (row) => <Badge tone={row.applied ? 'success' : 'warning'}>{inputStatusText(row.applied)}</Badge> },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'payroll-actions',
      render: (row) =>
        !row.applied && (
          <>
            <Button size="sm" variant="ghost" aria-label={`Edit adjustment for ${row.staff}`} onClick={() => { setOpen({ kind: 'edit', adjustment: row }) }}>Edit</Button>
            <Button size="sm" variant="ghost" aria-label={`Delete adjustment for ${row.staff}`} onClick={() => { setOpen({ kind: 'delete', adjustment: row }) }}>Delete</Button>
          </>
        ),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Payroll adjustments" actions={<Button size="sm" variant="primary" onClick={() => { setOpen({ kind: 'edit', adjustment: null }) }}>Add adjustment</Button>} />
        <div className="payroll-filters">
          <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search adjustments, staff or status..." />
          <Field label="Status">
            {({ id }) => (
              <Select id={id} value={filter} onChange={(event) => { setFilter(event.target.value as AppliedFilter) }}>
                <option value="pending">Pending</option>
                <option value="applied">Applied</option>
                <option value="all">All</option>
              </Select>
            )}
          </Field>
        </div>
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={(list.data ?? []).filter((row) => matchesAdjustment(row, search))}
        getRowKey={(row) => row.adjustmentId}
        isLoading={list.isPending}
        isError={list.isError}
        error={list.error}
        onRetry={() => void list.refetch()}
        emptyTitle="No adjustments"
        emptyDescription="Add one-off payroll inputs before generating the relevant payroll."
      />
      {open?.kind === 'edit' && <AdjustmentDialog editing={open.adjustment} reload={reload} onClose={() => { setOpen(null) }} />}
      {open?.kind === 'delete' && (
        <ConfirmDialog
          open
          title="Delete payroll input?"
          message="This pending input will be permanently deleted."
          confirmLabel="Delete"
          loading={flight.busy}
          onConfirm={() => void remove(open.adjustment)}
          onClose={() => { setOpen(null) }}
        />
      )}
    </DataPage>
  )
}
