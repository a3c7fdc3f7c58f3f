import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { usePaymentAccounts } from '../../../shared/transactorAccounts/index.ts'
import type { PayrollRun } from './runReaders.ts'
import { chosenAccounts, runBanks, runPayments, RunStatus, runStatusText, type RunPayment } from './runRules.ts'
import { RunService, RunWrites } from './runService.ts'
import { useReadBackWrite } from '../useReadBackWrite.ts'
import { useHeldForm } from '../../../shared/humanResources/useHeldForm.ts'

// Records the payment of an approved run, one payment per payroll bank. It
// moves money, so it goes out under a key; after no answer the run is read
// again, and a run that now reads Completed is not offered again.
export function CompleteRunDialog({ run, reload, onClose }: { run: PayrollRun & { payrollId: number }; reload: () => Promise<PayrollRun | undefined>; onClose: () => void }) {
  const accounts = usePaymentAccounts()
  const banks = runBanks(run.wages)
  const { write, failure, reloadedStatus, recorded, submit, retry, close } = useReadBackWrite<{ payments: RunPayment[] }>({
    endpoint: RunWrites.complete,
    kind: 'payroll-completion',
    scope: String(run.payrollId),
    send: (body, signal) => RunService.complete(run.payrollId, body, signal),
    reread: async () => (await reload())?.status ?? null,
    doneStatus: RunStatus.completed,
    success: 'Payroll payment completed',
    failure: 'Unable to complete payroll payment',
    onClose,
  })
  const { form: chosen, set: choose } = useHeldForm<Record<string, number | undefined>, { payments: RunPayment[] }>(write, {}, (held) => chosenAccounts(held.payments))
  const payments = runPayments(banks, chosen)

  return (
    <Modal
      open
      onClose={close}
      closable={!write.busy}
      title="Record payment"
      footer={
        recorded ? (
          <Button variant="primary" onClick={close}>Close</Button>
        ) : (
          <>
            <Button disabled={write.busy} onClick={close}>Cancel</Button>
            <Button variant="primary" busy={write.busy} disabled={write.locked || !accounts.isSuccess || payments === null} onClick={() => { if (payments) void submit({ payments }) }}>
              Complete payroll
            </Button>
          </>
        )
      }
    >
      <div className="payroll-form">
        {failure && <Alert>{failure}</Alert>}
        {accounts.isError && <Alert>Payment accounts could not be loaded. Close this window and try again.</Alert>}
        {reloadedStatus !== null && (
          <Alert tone={recorded ? 'success' : 'warning'}>
            This payroll now reads {runStatusText(reloadedStatus)}.{recorded ? ' Its payment was recorded; nothing more is sent.' : ''}
          </Alert>
        )}
        {!recorded && <UnconfirmedNotice write={write} onRetry={retry} />}
        {banks.map((bank) => (
          <Field key={String(bank.bankId)} label={<>Pay <bdi>{bank.name}</bdi> from</>}>
            {({ id }) => (
              <Select
                id={id}
                value={chosen[String(bank.bankId)] ?? ''}
                disabled={write.locked || recorded || !accounts.isSuccess}
                onChange={(event) => { choose({ [String(bank.bankId)]: event.target.value === '' ? undefined : Number(event.target.value) }) }}
              >
                <option value="">{accounts.isPending ? 'Loading…' : 'Choose an account'}</option>
                {(accounts.data ?? []).map((account) => (
                  <option key={account.accountId} value={account.accountId}>{account.description}</option>
                ))}
              </Select>
            )}
          </Field>
        ))}
      </div>
    </Modal>
  )
}
