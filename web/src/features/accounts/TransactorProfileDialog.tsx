import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Field, Select, TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { supplierBody, TransactorAccountService, transactorKeys, type TransactorAccount } from '../../shared/transactorAccounts/index.ts'
import { AccountQueries } from './accountQueries.ts'
import type { CustomerTag } from './customerOptions.ts'
import { useDialogAction } from './dialogAction.ts'
import { customerBody, generatedCode, profileProblem, profileValues, withTagItems, type ProfileKind, type ProfileValues } from './transactorProfile.ts'

interface Props {
  kind: ProfileKind
  account: TransactorAccount | null
  onClose: () => void
}

const Titles: Record<ProfileKind, string> = { customer: 'customer', supplier: 'supplier' }

// Creates or edits a customer or a supplier; an existing customer can be deactivated, a supplier deleted.
export function TransactorProfileDialog({ kind, account, onClose }: Props) {
  const client = useQueryClient()
  const customer = kind === 'customer'
  const existingId = account?.transactorId ?? null
  const options = useQuery(AccountQueries.customerOptions(existingId, customer))
  const [values, setValues] = useState<ProfileValues>(() => profileValues(account))
  const [tagsTaken, setTagsTaken] = useState(false)
  const [confirming, setConfirming] = useState(false)
  const saving = useDialogAction(onClose)
  const removing = useDialogAction(onClose)
  const reload = () => client.invalidateQueries({ queryKey: transactorKeys.all })

  // The customer's current tags arrive with the options.
  if (options.data && !tagsTaken) {
    setTagsTaken(true)
    setValues((current) => ({ ...current, tagItemIds: options.data.chosenItemIds }))
  }
  const ready = !customer || options.isSuccess
  const set = (changes: Partial<ProfileValues>) => { setValues((current) => ({ ...current, ...changes })) }
  const text = (name: keyof ProfileValues) => ({
    value: String(values[name]),
    onChange: (event: { target: { value: string } }) => { set({ [name]: event.target.value }) },
  })

  const save = async () => {
    const problem = profileProblem(kind, values)
    saving.setError(problem)
    if (problem) return
    await saving.run({
      run: () => (customer ? TransactorAccountService.saveCustomer(customerBody(existingId, values)) : TransactorAccountService.saveSupplier(supplierBody(existingId, values))),
      reload,
      success: () => (customer ? 'Customer saved.' : 'Supplier saved.'),
      failure: 'Unable to save this transactor.',
    })
  }

  const remove = async () => {
    if (existingId === null) return
    await removing.run({
      run: () => (customer ? TransactorAccountService.deactivateCustomer(existingId) : TransactorAccountService.deleteSupplier(existingId)),
      reload,
      success: () => (customer ? 'Customer deactivated.' : 'Supplier deleted.'),
      failure: customer ? 'Unable to deactivate this customer.' : 'Unable to delete this supplier.',
    })
  }

  return (
    <FormDialog
      open
      onClose={onClose}
      title={`${account ? 'Edit' : 'New'} ${Titles[kind]}`}
      onSubmit={() => void save()}
      busy={saving.busy}
      error={saving.error}
      submitDisabled={!ready}
      width="lg"
    >
      <p className="profile-dialog__lead">{customer ? 'Manage contact details, credit terms and customer preferences.' : 'Manage contact details and supplier information.'}</p>
      {customer && options.isError && <Alert tone="danger">Unable to load customer options.</Alert>}
      <fieldset className="profile-dialog__section">
        <legend>Contact information</legend>
        {customer ? (
          <>
            <TextField label="First name" {...text('firstName')} />
            <TextField label="Last name" {...text('lastName')} />
            <TextField
              label="Customer code"
              {...text('code')}
              trailing={
                <Button size="sm" onClick={() => { set({ code: generatedCode() }) }}>
                  Generate
                </Button>
              }
            />
          </>
        ) : (
          <>
            <TextField label="Supplier name" {...text('fullName')} />
            <TextField label="Representative" {...text('rep')} />
          </>
        )}
        <TextField label="Address" {...text('address')} />
        <TextField label="Mobile number" type="tel" {...text('mobileNo')} />
        <TextField label="Email" type="email" {...text('emailAddress')} />
        {customer && <TextField label="Birthday" type="date" {...text('birthday')} />}
      </fieldset>
      {customer && (
        <fieldset className="profile-dialog__section">
          <legend>Credit and pricing</legend>
          <TextField label="Credit limit" type="number" min={0} step={0.01} {...text('creditLimit')} />
          <TextField label="Validity (days)" type="number" min={0} step={1} {...text('daysLimit')} />
          <Checkbox className="profile-dialog__check" checked={values.exemptTax} onChange={(event) => { set({ exemptTax: event.target.checked }) }} label="Exempt from tax" />
          <TextField label="Tax number" {...text('taxNumber')} />
          <Field label="Price profile">
            {({ id }) => (
              <Select id={id} {...text('priceProfileId')} disabled={!ready}>
                <option value="">Retail or base price</option>
                {(options.data?.priceProfiles ?? []).map((profile) => (
                  <option key={profile.id} value={profile.id}>
                    {profile.description}
                  </option>
                ))}
              </Select>
            )}
          </Field>
          {options.data && <TagSelects tags={options.data.tags} chosen={values.tagItemIds} onChange={(tagItemIds) => { set({ tagItemIds }) }} />}
        </fieldset>
      )}
      {account && (
        <div className="profile-dialog__danger">
          <Button variant="danger" onClick={() => { setConfirming(true) }}>
            {customer ? 'Deactivate customer' : 'Delete supplier'}
          </Button>
        </div>
      )}
      <ConfirmDialog
        open={confirming}
        onClose={() => { setConfirming(false) }}
        onConfirm={() => void remove()}
        title={customer ? 'Deactivate customer' : 'Delete supplier'}
        message={customer ? 'Deactivate this customer?' : 'Delete this supplier?'}
        confirmLabel={customer ? 'Deactivate' : 'Delete'}
        variant="danger"
        loading={removing.busy}
        error={removing.error}
      />
    </FormDialog>
  )
}

function TagSelects({ tags, chosen, onChange }: { tags: readonly CustomerTag[]; chosen: readonly number[]; onChange: (items: number[]) => void }) {
  if (tags.length === 0) return <p className="profile-dialog__note">No customer tags have been configured.</p>
  return tags.map((tag) => {
    const own = tag.items.map((item) => item.id)
    const picked = chosen.filter((item) => own.includes(item))
    return (
      <Field key={tag.id} label={tag.description}>
        {({ id }) => (
          <Select
            id={id}
            multiple={tag.multi}
            value={tag.multi ? picked.map(String) : String(picked.at(0) ?? '')}
            onChange={(event) => {
              const next = [...event.target.selectedOptions].map((option) => Number(option.value)).filter((item) => item > 0)
              onChange(withTagItems(chosen, own, next))
            }}
          >
            {!tag.multi && <option value="">Not assigned</option>}
            {tag.items.map((item) => (
              <option key={item.id} value={item.id}>
                {item.description}
              </option>
            ))}
          </Select>
        )}
      </Field>
    )
  })
}
