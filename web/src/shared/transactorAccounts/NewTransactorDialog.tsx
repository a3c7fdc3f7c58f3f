import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { transactorKeys } from './keys.ts'
import { createdSupplier } from './createdSupplier.ts'
import type { SupplierFields } from './supplierBody.ts'
import { TransactorAccountService } from './transactorAccountService.ts'

export const NameRequiredText = 'Name is required.'
export const CreateTransactorFailedText = 'Failed to create transactor.'

interface NewTransactorDialogProps {
  // "New Supplier" from a purchase; a vendor for an expense keeps the default.
  title?: string
  onClose: () => void
  // The new supplier or vendor; null when the service's reply names no id.
  onCreated: (created: { id: number; name: string } | null) => void
}

const Empty: SupplierFields = { fullName: '', address: '', mobileNo: '', emailAddress: '', rep: '' }

const orNull = (value: string): string | null => (value.trim() === '' ? null : value.trim())

// A new supplier as the service creates it: each field trimmed, an empty one as null.
const newSupplierBody = (values: SupplierFields) => ({
  fullName: values.fullName.trim(),
  address: orNull(values.address),
  mobileNo: orNull(values.mobileNo),
  emailAddress: orNull(values.emailAddress),
  rep: orNull(values.rep),
})

// Creates a supplier or vendor from the few fields a purchase or an expense
// asks for; the accounts screen keeps the full profile.
export function NewTransactorDialog({ title = 'New Transactor', onClose, onCreated }: NewTransactorDialogProps) {
  const client = useQueryClient()
  const [values, setValues] = useState<SupplierFields>(Empty)
  const [error, setError] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const text = (name: keyof SupplierFields) => ({
    value: values[name],
    onChange: (event: { target: { value: string } }) => {
      setValues((current) => ({ ...current, [name]: event.target.value }))
    },
  })

  const save = async () => {
    if (values.fullName.trim() === '') {
      setError(NameRequiredText)
      return
    }
    setBusy(true)
    setError(null)
    try {
      const reply = await TransactorAccountService.saveSupplier(newSupplierBody(values))
      void client.invalidateQueries({ queryKey: transactorKeys.all })
      onCreated(createdSupplier(reply, values.fullName))
    } catch {
      setError(CreateTransactorFailedText)
    } finally {
      setBusy(false)
    }
  }

  return (
    <FormDialog open onClose={onClose} title={title} onSubmit={() => void save()} busy={busy} error={error}>
      <TextField label="Supplier Name" required {...text('fullName')} />
      <TextField label="Address" {...text('address')} />
      <TextField label="Mobile No" type="tel" {...text('mobileNo')} />
      <TextField label="Email Address" type="email" {...text('emailAddress')} />
      <TextField label="Rep / Contact Person" {...text('rep')} />
    </FormDialog>
  )
}
