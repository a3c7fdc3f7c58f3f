import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { useReadBackWrite } from '../useReadBackWrite.ts'
import { LoanStatus, loanStatusText } from './loanRules.ts'
import { LoanService, LoanWrites, type StaffLoan } from './loanService.ts'

// Disbursing posts the loan to cash. The service knows it by no key: after no
// answer the loan is read again, and one that now reads Disbursed is not offered again.
export function DisburseLoanDialog({ loan, amount, reload, onClose }: { loan: StaffLoan; amount: string; reload: () => Promise<StaffLoan | undefined>; onClose: () => void }) {
  const { write, failure, reloadedStatus, recorded, submit, retry, close } = useReadBackWrite<object>({
    endpoint: LoanWrites.disburse,
    kind: 'staff-loan-disbursal',
    scope: String(loan.loanId),
    send: (body, signal) => LoanService.disburse(loan.loanId, body, signal),
    reread: async () => (await reload())?.status ?? null,
    doneStatus: LoanStatus.disbursed,
    success: 'Loan disbursed',
    failure: 'Unable to change the loan status',
    onClose,
  })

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
            <Button variant="primary" busy={write.busy} disabled={write.locked} onClick={() => void submit({})}>Confirm disbursement</Button>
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
        {!recorded && <UnconfirmedNotice write={write} onRetry={retry} />}
      </div>
    </Modal>
  )
}
