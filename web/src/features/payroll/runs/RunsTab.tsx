import { useState } from 'react'
import { Link } from 'react-router-dom'
import { useQuery } from '@tanstack/react-query'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { Badge, type Tone } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { GenerateRunDialog } from './GenerateRunDialog.tsx'
import type { PayrollRun } from './runReaders.ts'
import { monthText, runStatusText, RunStatus } from './runRules.ts'
import { runPath } from './runPaths.ts'
import { PayrollQueries } from '../payrollQueries.ts'

const Tones: Partial<Record<number, Tone>> = { 0: 'warning', 1: 'info', 2: 'success' }

export function RunStatusBadge({ status }: { status: number }) {
  return <Badge tone={Tones[status] ?? 'neutral'}>{runStatusText(status)}</Badge>
}

export function RunsTab({ canGenerate }: { canGenerate: boolean }) {
  const runs = useQuery(PayrollQueries.runs())
  const { formatCurrency } = useSettings()
  const [search, setSearch] = useState('')
  const [generating, setGenerating] = useState(false)
  const all = runs.data ?? []
  const needle = search.trim().toLowerCase()
  const rows = all.filter((run) => needle === '' || `${monthText(run.valueDate)} ${runStatusText(run.status)}`.toLowerCase().includes(needle))
  const count = (status: number) => all.filter((run) => run.status === status).length
  const columns: DataColumn<PayrollRun>[] = [
    { key: 'month', header: 'Payroll month', render: (row) => (row.payrollId === null ? monthText(row.valueDate) : <Link to={runPath(row.payrollId)}>{monthText(row.valueDate)}</Link>) },
    { key: 'staffCount', header: 'Staff', className: 'num', render: (row) => String(row.staffCount) },
    { key: 'earnings', header: 'Earnings', className: 'num', render: (row) => formatCurrency(row.totalAllowance) },
    { key: 'deductions', header: 'Deductions', className: 'num', render: (row) => formatCurrency(row.totalDeduction) },
    { key: 'net', header: 'Net pay', className: 'num', render: (row) => formatCurrency(row.netPay) },
    { key: 'status', header: 'Status', render: (row) => <RunStatusBadge status={row.status} /> },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Payrolls" actions={canGenerate && <Button size="sm" variant="primary" onClick={() => { setGenerating(true) }}>Generate payroll</Button>} />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search by month or status" />
      </DataPage.StickyHeader>
      <DataPage.Stats
        stats={[
          { key: 'pending', label: 'Pending', value: count(RunStatus.pending) },
          { key: 'approved', label: 'Approved', value: count(RunStatus.approved) },
          { key: 'completed', label: 'Completed', value: count(RunStatus.completed) },
        ]}
      />
      <DataPage.Table
        columns={columns}
        rows={rows}
        getRowKey={(row, index) => row.payrollId ?? index}
        isLoading={runs.isPending}
        isError={runs.isError}
        error={runs.error}
        onRetry={() => void runs.refetch()}
        emptyTitle="No payroll runs"
        emptyDescription="Preview and generate the first payroll for a month."
      />
      {generating && <GenerateRunDialog onClose={() => { setGenerating(false) }} />}
    </DataPage>
  )
}
