import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { transactorKeys } from './keys.ts'
import { supplierBody, type SupplierFields } from './supplierBody.ts'
import { TransactorAccountService } from './transactorAccountService.ts'

export const NameRequiredText = 'Name is required.'
export const CreateTransactorFailedText = 'Failed to create transactor.'

interface NewTransactorDialogProps {
  // "New Supplier" from a purchase; a vendor for an expense keeps the default.
  title?: string
  onClose: () => void
  // The service's reply for the new supplier or vendor, and what was typed.
  onCreated: (created: unknown, fields: SupplierFields) => void
}

const Empty: SupplierFields = { fullName: '', address: '', mobileNo: '', emailAddress: '', rep: '' }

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
      const created = await TransactorAccountService.saveSupplier(supplierBody(null, values))
      void client.invalidateQueries({ queryKey: transactorKeys.all })
      onCreated(created, values)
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
