import { useState } from 'react'
import { Field, Select } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { UnconfirmedNotice, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { useSuppliers } from '../refunds/refundQueries.ts'
import { paymentFields, paymentFormFor, paymentFormOf, paymentRefusal, SupplierPaidText } from './paymentForm.ts'
import { PaymentFieldsEditor } from './PaymentFieldsEditor.tsx'
import { PaymentFailureText, useSupplierPayment } from './paymentWrites.ts'

// Money paid to a supplier ahead of any purchase, kept to apply later.
export function PaySupplierDialog({ onClose, onDone }: { onClose: () => void; onDone: (message: string) => void }) {
  const suppliers = useSuppliers()
  const pay = useSupplierPayment()
  // A payment sent without an answer is shown as it was sent.
  const [supplierId, setSupplierId] = useState(() => (pay.body === null ? '' : String(pay.body.supplierId)))
  const [form, setForm] = useState(() => (pay.body === null ? paymentFormFor(0) : paymentFormOf(pay.body)))
  const [error, setError] = useState('')

  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'confirmed') onDone(SupplierPaidText)
    if (result.kind === 'refused') setError(describeError(result.error, PaymentFailureText))
  }
  const submit = async (): Promise<void> => {
    const storeId = Number(BusinessContext.getCurrentOutletId())
    const refusal = supplierId === '' ? 'Select a supplier.' : (paymentRefusal(form) ?? (storeId > 0 ? null : 'Current outlet is not set. Reload and try again.'))
    setError(refusal ?? '')
    if (refusal === null) settle(await pay.submit({ supplierId: Number(supplierId), storeId, ...paymentFields(form) }))
  }
  const close = (): void => {
    pay.cancel()
    onClose()
  }
  return (
    <FormDialog open onClose={close} title="Pay Supplier" onSubmit={() => void submit()} busy={pay.busy} busyLabel="Recording…" submitDisabled={pay.locked} submitLabel="Record Payment" error={error}>
      <Field label="Supplier" error={suppliers.isError ? 'Failed to load suppliers.' : undefined}>
        {({ id }) => (
          <Select id={id} value={supplierId} disabled={pay.locked || !suppliers.isSuccess} onChange={(event) => { setSupplierId(event.target.value) }}>
            <option value="">{suppliers.isPending ? 'Loading…' : 'Select a supplier'}</option>
            {suppliers.data?.map((supplier) => (
              <option key={supplier.id} value={supplier.id}>
                {supplier.fullName}
              </option>
            ))}
          </Select>
        )}
      </Field>
      <PaymentFieldsEditor form={form} onChange={setForm} locked={pay.locked} />
      <UnconfirmedNotice write={pay} onRetry={() => void pay.retry().then(settle)} />
    </FormDialog>
  )
}
