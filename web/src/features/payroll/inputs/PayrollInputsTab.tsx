import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { Field, Select } from '../../../kit/Field.tsx'
import { RecordConfirmDialog } from '../../../shared/humanResources/RecordConfirmDialog.tsx'
import { recordRemoval } from '../../../shared/humanResources/recordRemoval.ts'
import { inputStatusText, type AppliedFilter } from './adjustmentRules.ts'
import { AdjustmentInputs, ExemptionInputs, type InputMode, type PayrollInput } from './inputModes.tsx'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { PayrollQueries } from '../payrollQueries.ts'

// The payroll-input screen in one of its modes: one-off adjustments, or attendance exemptions.
function InputsTab<Row extends PayrollInput>({ mode }: { mode: InputMode<Row> }) {
  const [filter, setFilter] = useState<AppliedFilter>('pending')
  const list = useQuery(PayrollQueries.inputs(mode, filter))
  const { formatCurrency } = useSettings()
  const [search, setSearch] = useState('')
  const [open, setOpen] = useState<{ kind: 'edit'; row: Row | null } | { kind: 'delete'; row: Row } | null>(null)
  const reload = () => list.refetch()
  const close = () => { setOpen(null) }
  const columns: DataColumn<Row>[] = [
    ...mode.columns(formatCurrency),
    { key: 'status', header: 'Status', render: (row) => <Badge tone={row.applied ? 'success' : 'warning'}>{inputStatusText(row.applied)}</Badge> },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'payroll-actions',
      render: (row) =>
        !row.applied && (
          <>
            <Button size="sm" variant="ghost" aria-label={`Edit ${mode.noun} for ${isolatedText(row.staff)}`} onClick={() => { setOpen({ kind: 'edit', row }) }}>Edit</Button>
            <Button size="sm" variant="ghost" aria-label={`Delete ${mode.noun} for ${isolatedText(row.staff)}`} onClick={() => { setOpen({ kind: 'delete', row }) }}>Delete</Button>
          </>
        ),
    },
  ]
  const Dialog = mode.Dialog
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title={mode.title} actions={<Button size="sm" variant="primary" onClick={() => { setOpen({ kind: 'edit', row: null }) }}>{mode.addLabel}</Button>} />
        <div className="payroll-filters">
          <DataPage.SearchBar value={search} onChange={setSearch} placeholder={mode.searchPlaceholder} />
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
        rows={(list.data ?? []).filter((row) => mode.matches(row, search))}
        getRowKey={mode.keyOf}
        isLoading={list.isPending}
        isError={list.isError}
        error={list.error}
        onRetry={() => void list.refetch()}
        emptyTitle={mode.emptyTitle}
        emptyDescription="Add one-off payroll inputs before generating the relevant payroll."
      />
      {open?.kind === 'edit' && <Dialog editing={open.row} reload={reload} onClose={close} />}
      {open?.kind === 'delete' && (
        <RecordConfirmDialog
          key={mode.keyOf(open.row)}
          {...recordRemoval(mode.remove, mode.keyOf(open.row), { kind: `payroll-${mode.kind}-removal`, readBack: mode.removed, reload, success: 'Payroll input deleted', failure: 'Inputs already applied to payroll cannot be deleted', refusal: 'fixed', onDone: close })}
          onClose={close}
          title="Delete payroll input?"
          message="This pending input will be permanently deleted."
          confirmLabel="Delete"
        />
      )}
    </DataPage>
  )
}

// "Payroll adjustments": one-off earnings and deductions for the next payroll.
export const AdjustmentsTab = () => <InputsTab mode={AdjustmentInputs} />

// "Attendance exemptions": lateness or overtime forgiven for a day.
export const ExemptionsTab = () => <InputsTab mode={ExemptionInputs} />
