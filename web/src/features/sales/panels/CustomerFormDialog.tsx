import { useState, type FormEvent } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { LoadingButton } from '../../../kit/LoadingButton.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import type { CartCustomer } from '../cart/index.ts'
import { createdCustomerText, EmptyCustomerForm, generatedCustomerCode, validateCustomerForm, type CustomerForm, type CustomerFormErrors } from './customerFormRules.ts'

export interface NewCustomer {
  code: string
  firstName: string
  lastName: string
  address: string
  mobileNo: string
  emailAddress: string
  birthday: string | null
  creditLimit: number
  daysLimit: number
  exemptTax: boolean
}

export type CreateCustomerReply = { success: true; data: CartCustomer } | { success: false; error?: string }
export type CreateCustomer = (customer: NewCustomer) => Promise<CreateCustomerReply>

interface CustomerFormDialogProps {
  open: boolean
  onClose: () => void
  createCustomer: CreateCustomer
  onCreated: (customer: CartCustomer) => void
}

export function CustomerFormDialog(props: CustomerFormDialogProps) {
  return props.open ? <OpenCustomerForm {...props} /> : null
}

const numberOr0 = (text: string): number => (text.trim() === '' ? 0 : Number(text))

function OpenCustomerForm({ onClose, createCustomer, onCreated }: CustomerFormDialogProps) {
  const [form, setForm] = useState<CustomerForm>(EmptyCustomerForm)
  const [errors, setErrors] = useState<CustomerFormErrors>({})
  const [failure, setFailure] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const field = (name: keyof CustomerForm) => ({
    value: String(form[name]),
    error: errors[name],
    onChange: (event: { target: { value: string } }) => {
      setForm({ ...form, [name]: event.target.value })
    },
  })

  const submit = async (event: FormEvent) => {
    event.preventDefault()
    if (busy) return
    const found = validateCustomerForm(form)
    setErrors(found)
    if (Object.keys(found).length > 0) return
    setBusy(true)
    setFailure(null)
    try {
      const reply = await createCustomer({
        code: form.code.trim() === '' ? generatedCustomerCode(new Date()) : form.code.trim(),
        firstName: form.firstName.trim(),
        lastName: form.lastName.trim(),
        address: form.address.trim(),
        mobileNo: form.phone.trim(),
        emailAddress: form.email.trim(),
        birthday: form.birthday === '' ? null : form.birthday,
        creditLimit: numberOr0(form.creditLimit),
        daysLimit: numberOr0(form.daysLimit),
        exemptTax: form.taxExempt,
      })
      if (reply.success) {
        showToast(createdCustomerText(form.firstName.trim()), 'success')
        onCreated(reply.data)
      } else setFailure(reply.error ?? 'Failed to create customer')
    } catch {
      setFailure('An error occurred while creating the customer')
    } finally {
      setBusy(false)
    }
  }

  return (
    <Modal
      open
      onClose={onClose}
      title="Create New Customer"
      width="lg"
      footer={
        <>
          <Button onClick={onClose}>Cancel</Button>
          <LoadingButton type="submit" form="pos-customer-form" variant="primary" loading={busy}>
            Create Customer
          </LoadingButton>
        </>
      }
    >
      <form id="pos-customer-form" className="pos-form" onSubmit={(event) => { void submit(event) }} noValidate>
        <TextField label="Customer Code" placeholder="(Auto-generated)" help="Leave blank to auto-generate" {...field('code')} />
        <TextField label="First Name" required {...field('firstName')} />
        <TextField label="Last Name" {...field('lastName')} />
        <TextField label="Address" required {...field('address')} />
        <TextField label="Phone Number" type="tel" required {...field('phone')} />
        <TextField label="Email Address" type="email" {...field('email')} />
        <TextField label="Birthday" type="date" {...field('birthday')} />
        {/* Text fields: a number input hands over an empty value for "-" or "1e", which would be sent as 0. */}
        <TextField label="Credit Limit" inputMode="decimal" {...field('creditLimit')} />
        <TextField label="Days Limit" inputMode="decimal" {...field('daysLimit')} />
        <label className="pos-check">
          <input type="checkbox" checked={form.taxExempt} onChange={(event) => { setForm({ ...form, taxExempt: event.target.checked }) }} /> Tax Exempt
        </label>
      </form>
      {failure && <Alert tone="danger">{failure}</Alert>}
    </Modal>
  )
}
