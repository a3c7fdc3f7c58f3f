import { useState } from 'react'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { UnconfirmedNotice, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { nairaText } from '../../../shared/format/formatters.ts'
import { balanceOf } from '../paymentState.ts'
import type { PaymentResult, Supply } from '../supplyService.ts'
import { ApplyExistingFields, type ApplyForm } from './ApplyExistingFields.tsx'
import { AmountRefusal, appliedText, paymentFields, paymentFormFor, paymentFormOf, paymentRefusal, recordedText } from './paymentForm.ts'
import { PaymentFieldsEditor } from './PaymentFieldsEditor.tsx'
import { PaymentFailureText, useAllocation, useInvoicePayment } from './paymentWrites.ts'

type Tab = 'new' | 'apply'

interface Props {
  supply: Supply
  onClose: () => void
  onDone: (message: string) => void
}

// A payment on one purchase: new money, or money the supplier already holds.
export function RecordPaymentDialog({ supply, onClose, onDone }: Props) {
  const pay = useInvoicePayment(supply.id)
  const allocate = useAllocation(supply.id)
  // A payment or an allocation sent without an answer is shown as it was sent.
  const [tab, setTab] = useState<Tab>(() => (allocate.body !== null && pay.body === null ? 'apply' : 'new'))
  const [form, setForm] = useState(() => (pay.body === null ? paymentFormFor(balanceOf(supply)) : paymentFormOf(pay.body)))
  const [apply, setApply] = useState<ApplyForm>(() => (allocate.body === null ? { paymentId: null, amount: '' } : { paymentId: allocate.body.paymentId, amount: String(allocate.body.amount) }))
  const [error, setError] = useState('')
  const write = tab === 'new' ? pay : allocate

  const settle =
    (told: (result: PaymentResult) => string) =>
    (result: WriteResult<PaymentResult>): void => {
      if (result.kind === 'confirmed') onDone(told(result.result))
      if (result.kind === 'refused') setError(describeError(result.error, PaymentFailureText))
    }
  const toldApplied = (result: PaymentResult) => appliedText(result.appliedToThisInvoice, Math.max(0, result.unappliedAmount))

  const submit = async (): Promise<void> => {
    if (tab === 'new') {
      const refusal = paymentRefusal(form)
      setError(refusal ?? '')
      if (refusal === null) settle(recordedText)(await pay.submit({ supplyId: supply.id, ...paymentFields(form) }))
      return
    }
    const refusal = apply.paymentId === null ? 'Select a payment to apply.' : Number(apply.amount) > 0 ? null : AmountRefusal
    setError(refusal ?? '')
    if (refusal === null && apply.paymentId !== null) settle(toldApplied)(await allocate.submit({ supplyId: supply.id, paymentId: apply.paymentId, amount: Number(apply.amount) }))
  }
  const close = (): void => {
    pay.cancel()
    allocate.cancel()
    onClose()
  }

  return (
    <FormDialog
      open
      onClose={close}
      title={supply.receiptNo ? <>Record Payment — <bdi>{supply.receiptNo}</bdi></> : `Record Payment — #${String(supply.id)}`}
      onSubmit={() => void submit()}
      busy={write.busy}
      busyLabel="Recording…"
      submitDisabled={write.locked}
      submitLabel={tab === 'new' ? 'Record Payment' : 'Apply Payment'}
      error={error}
    >
      <p className="supply-payment__balance">
        Balance: <strong>{nairaText(balanceOf(supply))}</strong> owed to <bdi>{supply.supplier}</bdi>
      </p>
      <Tabs<Tab>
        value={tab}
        onChange={(next) => {
          if (write.locked) return
          setTab(next)
          setError('')
        }}
        label="Payment kind"
        items={[
          { value: 'new', label: 'New Payment' },
          { value: 'apply', label: 'Apply Existing Payment' },
        ]}
      >
        <TabPanel value="new">
          <PaymentFieldsEditor form={form} onChange={setForm} locked={pay.locked} />
        </TabPanel>
        <TabPanel value="apply">
          <ApplyExistingFields supplierId={supply.supplierId} form={apply} onChange={setApply} locked={allocate.locked} />
        </TabPanel>
      </Tabs>
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle(tab === 'new' ? recordedText : toldApplied))} />
    </FormDialog>
  )
}
