import { useState } from 'react'
import { describeError } from '../../../platform/api/describeError.ts'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { UnconfirmedNotice, useKeyedWrite, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { LoanStatus, loanStatusText } from './loanRules.ts'
import { LoanService, type StaffLoan } from './loanService.ts'

// Disbursing posts the loan to cash, so it goes out under a key. After no
// answer the loan is read again: one that now reads Disbursed is not offered again.
export function DisburseLoanDialog({ loan, amount, reload, onClose }: { loan: StaffLoan; amount: string; reload: () => Promise<StaffLoan | undefined>; onClose: () => void }) {
  const [failure, setFailure] = useState<string | null>(null)
  const [reloadedStatus, setReloadedStatus] = useState<number | null>(null)
  const write = useKeyedWrite<object, unknown>({
    kind: 'staff-loan-disbursal',
    scope: String(loan.loanId),
    send: (body, signal) => LoanService.disburse(loan.loanId, body, signal),
    reload: async () => {
      const latest = await reload()
      setReloadedStatus(latest?.status ?? null)
    },
  })
  const recorded = reloadedStatus === LoanStatus.disbursed

  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'confirmed') {
      showToast('Loan disbursed', 'success')
      onClose()
    } else if (result.kind === 'refused') setFailure(describeError(result.error, 'Unable to change the loan status'))
  }
  const submit = async (): Promise<void> => {
    setFailure(null)
    settle(await write.submit({}))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }

  return (
    <Modal
      open
      role="alertdialog"
      onClose={close}
      closable={!write.busy}
      title="Confirm staff loan?"
      footer={
        recorded ? (
          <Button variant="primary" onClick={close}>Close</Button>
        ) : (
          <>
            <Button disabled={write.busy} onClick={close}>Cancel</Button>
            <Button variant="primary" busy={write.busy} disabled={write.locked} onClick={() => void submit()}>Confirm disbursement</Button>
          </>
        )
      }
    >
      <div className="payroll-form">
        <p>
          <bdi>{loan.staff}</bdi>: {amount}. This posts the loan to cash and staff receivables.
        </p>
        {failure && <Alert>{failure}</Alert>}
        {reloadedStatus !== null && (
          <Alert tone={recorded ? 'success' : 'warning'}>
            This loan now reads {loanStatusText(reloadedStatus)}.{recorded ? ' Its disbursal was recorded; nothing more is sent.' : ''}
          </Alert>
        )}
        {!recorded && <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />}
      </div>
    </Modal>
  )
}
