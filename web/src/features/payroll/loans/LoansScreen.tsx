import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { Badge, type Tone } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { RecordConfirmDialog } from '../../../shared/humanResources/RecordConfirmDialog.tsx'
import { dayText } from '../../../shared/format/formatters.ts'
import { DisburseLoanDialog } from './DisburseLoanDialog.tsx'
import { loanActions, LoanRoles, loanStatusText, type LoanAction } from './loanRules.ts'
import type { StaffLoan } from './loanService.ts'
import { NewLoanDialog } from './NewLoanDialog.tsx'
import { loanDecision } from './loanDecisions.ts'
import '../payroll.css'
import { PayrollQueries } from '../payrollQueries.ts'

const Tones: Partial<Record<number, Tone>> = { 0: 'warning', 1: 'info', 2: 'success' }
const ActionWords: Record<LoanAction, { label: string; title: string }> = {
  approve: { label: 'Approve', title: 'Approve staff loan?' },
  reject: { label: 'Reject', title: 'Reject staff loan?' },
  disburse: { label: 'Confirm disbursement', title: 'Confirm staff loan?' },
}

type Open = { kind: 'new' } | { kind: LoanAction; loan: StaffLoan } | null

// "Staff loans": requests, their approval and their disbursal.
export function LoansScreen({ hasRole }: { hasRole: (role: number) => boolean }) {
  const loans = useQuery(PayrollQueries.loans())
  const { formatCurrency } = useSettings()
  const [open, setOpen] = useState<Open>(null)
  const reload = () => loans.refetch()
  const close = () => { setOpen(null) }
  const columns: DataColumn<StaffLoan>[] = [
    { key: 'valueDate', header: 'Value date', render: (row) => dayText(row.valueDate) },
    { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
    { key: 'amount', header: 'Principal', className: 'num', render: (row) => formatCurrency(row.amount) },
    { key: 'installment', header: 'Installment', className: 'num', render: (row) => formatCurrency(row.installment) },
    { key: 'amountPaid', header: 'Repaid', className: 'num', render: (row) => formatCurrency(row.amountPaid) },
    { key: 'status', header: 'Status', render: (row) => <Badge tone={Tones[row.status] ?? 'neutral'}>{loanStatusText(row.status)}</Badge> },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'payroll-actions',
      render: (row) =>
        loanActions(row.status, hasRole).map((action) => (
          <Button key={action} size="sm" variant={action === 'reject' ? 'ghost' : 'secondary'} onClick={() => { setOpen({ kind: action, loan: row }) }}>{ActionWords[action].label}</Button>
        )),
    },
  ]
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title title="Staff loans" actions={hasRole(LoanRoles.create) && <Button size="sm" variant="primary" onClick={() => { setOpen({ kind: 'new' }) }}>New loan</Button>} />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={loans.data ?? []}
        getRowKey={(row) => row.loanId}
        isLoading={loans.isPending}
        isError={loans.isError}
        error={loans.error}
        onRetry={() => void loans.refetch()}
        emptyTitle="No staff loans"
      />
      {open?.kind === 'new' && <NewLoanDialog reload={reload} onClose={close} />}
      {(open?.kind === 'approve' || open?.kind === 'reject') && (
        <RecordConfirmDialog
          key={`${open.kind}:${String(open.loan.loanId)}`}
          write={loanDecision(open.kind, open.loan.loanId, reload, close)}
          body={{ loanId: open.loan.loanId }}
          onClose={close}
          variant={open.kind === 'reject' ? 'danger' : 'primary'}
          title={ActionWords[open.kind].title}
          message={<><bdi>{open.loan.staff}</bdi>: {formatCurrency(open.loan.amount)}.</>}
          confirmLabel={ActionWords[open.kind].label}
        />
      )}
      {open?.kind === 'disburse' && (
        <DisburseLoanDialog
          loan={open.loan}
          amount={formatCurrency(open.loan.amount)}
          reload={async () => (await reload()).data?.find((loan) => loan.loanId === open.loan.loanId)}
          onClose={close}
        />
      )}
    </DataPage>
  )
}
