import { useState } from 'react'
import { Link } from 'react-router-dom'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { payrollRunKeys } from '../queryKeys.ts'
import { CompleteRunDialog } from './CompleteRunDialog.tsx'
import { canApprove, canIgnoreItem, canRecordPayment, monthText } from './runRules.ts'
import { runsPath } from './runPaths.ts'
import { RunStatusBadge } from './RunsTab.tsx'
import { useRunWrites } from './useRunWrites.ts'
import { PayrollQueries } from '../payrollQueries.ts'

export function RunDetails({ payrollId, hasRole }: { payrollId: number; hasRole: (role: number) => boolean }) {
  const client = useQueryClient()
  const run = useQuery(PayrollQueries.run(payrollId))
  const { formatCurrency } = useSettings()
  const [approving, setApproving] = useState(false)
  const [paying, setPaying] = useState(false)
  const reload = () => client.invalidateQueries({ queryKey: payrollRunKeys.all })
  const { approve, ignore } = useRunWrites(payrollId, reload, () => { setApproving(false) })
  const money = (value: number): string => (value === 0 ? '—' : formatCurrency(value))

  if (run.isPending) return <p role="status">Loading…</p>
  if (run.isError) return <Alert action={<Button size="sm" onClick={() => void run.refetch()}>Try again</Button>}>{describeError(run.error, 'Payroll could not be loaded.')}</Alert>
  const shown = { ...run.data, payrollId }
  return (
    <div className="payroll-run">
      <PageHeader
        title={`Payroll details · ${monthText(shown.valueDate)}`}
        subtitle={<RunStatusBadge status={shown.status} />}
        tools={
          <>
            <Link to={runsPath}>Back to payrolls</Link>
            {canApprove(shown, hasRole) && <Button variant="primary" onClick={() => { setApproving(true) }}>Approve</Button>}
            {canRecordPayment(shown, hasRole) && <Button variant="primary" onClick={() => { setPaying(true) }}>Record payment</Button>}
          </>
        }
      />
      <UnconfirmedNotice write={ignore.write} onRetry={ignore.retry} />
      <dl className="payroll-totals">
        <div><dt>Staff</dt><dd>{shown.staffCount}</dd></div>
        <div><dt>Earnings</dt><dd>{formatCurrency(shown.totalAllowance)}</dd></div>
        <div><dt>Deductions</dt><dd>{formatCurrency(shown.totalDeduction)}</dd></div>
        <div><dt>Net pay</dt><dd>{formatCurrency(shown.netPay)}</dd></div>
      </dl>
      {shown.wages.map((wage) => (
        <Card key={wage.wageId} title={<bdi>{wage.staff}</bdi>} level={3} actions={<strong>{formatCurrency(wage.netPay)}</strong>}>
          <p className="muted"><bdi>{`${wage.bank || 'Unconfigured payroll bank'} · ${wage.accountNo}`}</bdi></p>
          <table className="payroll-items">
            <thead>
              <tr><th scope="col">Item</th><th scope="col" className="num">Earning</th><th scope="col" className="num">Deduction</th><th scope="col"><span className="kit-visually-hidden">Actions</span></th></tr>
            </thead>
            <tbody>
              {wage.items.map((item) => (
                <tr key={item.itemId}>
                  <td><bdi>{item.remarks}</bdi></td>
                  <td className="num">{money(item.credit)}</td>
                  <td className="num">{money(item.debit)}</td>
                  <td>
                    {canIgnoreItem(shown, item, hasRole) && (
                      <Button size="sm" variant="ghost" disabled={ignore.write.locked} onClick={() => void ignore.submit({ itemId: item.itemId })}>
                        Ignore
                      </Button>
                    )}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </Card>
      ))}
      <ConfirmDialog
        open={approving}
        onClose={() => { approve.close(() => { setApproving(false) }) }}
        onConfirm={() => void approve.submit({})}
        variant="primary"
        title="Approve payroll?"
        message="Approval locks payroll calculation and enables payment."
        confirmLabel="Approve"
        loading={approve.write.busy}
        error={approve.error}
      >
        <UnconfirmedNotice write={approve.write} onRetry={approve.retry} />
      </ConfirmDialog>
      {paying && (
        <CompleteRunDialog
          run={shown}
          reload={async () => (await run.refetch()).data}
          onClose={() => {
            setPaying(false)
            void reload()
          }}
        />
      )}
    </div>
  )
}
