import { useState, type ReactNode } from 'react'
import { Navigate, useLocation, useNavigate } from 'react-router-dom'
import { describeError } from '../../platform/api/describeError.ts'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Field, Select, TextField } from '../../kit/Field.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { GuarantorFields } from './GuarantorFields.tsx'
import { NewDesignationDialog } from './NewDesignationDialog.tsx'
import { emptyGuarantor, formProblems, formValuesOf, payloadOf, type StaffFormValues } from './staffForm.ts'
import { isAllOutlets, isSystemAccount } from './staffModel.ts'
import { staffPaths } from './staffPaths.ts'
import { useDesignations, useStaffDetail, useStaffFormData, useStaffStaleness } from './staffQueries.ts'
import type { Choice, StaffRecord } from './staffReaders.ts'
import { StaffService } from './staffService.ts'

// Where the form returns: the details it was opened from, else the list.
export interface FormOrigin {
  fromDetails?: boolean
}

function ChoiceField({ label, value, choices, error, onChange, trailing }: {
  label: string
  value: string
  choices: readonly Choice[]
  error?: string
  onChange: (value: string) => void
  trailing?: ReactNode
}) {
  return (
    <Field label={label} error={error} trailing={trailing}>
      {({ id, describedBy, invalid }) => (
        <Select id={id} aria-describedby={describedBy} aria-invalid={invalid || undefined} value={value} onChange={(event) => { onChange(event.target.value) }}>
          <option value="">Select…</option>
          {choices.map((choice) => (
            <option key={choice.id} value={String(choice.id)}>{choice.name}</option>
          ))}
        </Select>
      )}
    </Field>
  )
}

function StaffForm({ staff }: { staff: StaffRecord | null }) {
  const navigate = useNavigate()
  const origin = (useLocation().state ?? {}) as FormOrigin
  const formData = useStaffFormData()
  const designations = useDesignations()
  const stale = useStaffStaleness()
  const [values, setValues] = useState<StaffFormValues>(() => formValuesOf(staff))
  const [checked, setChecked] = useState(false)
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const [designing, setDesigning] = useState(false)
  const problems = checked ? formProblems(values) : {}
  const set = (field: keyof StaffFormValues) => (value: string) => { setValues((current) => ({ ...current, [field]: value })) }
  const text = (field: Exclude<keyof StaffFormValues, 'guarantors'>, label: string, type = 'text') => (
    <TextField label={label} type={type} value={values[field]} error={problems[field]} onChange={(event) => { set(field)(event.target.value) }} />
  )
  const back = (): void => {
    navigate(staff && origin.fromDetails ? staffPaths.details(staff.staffId) : staffPaths.list)
  }

  const save = async (): Promise<void> => {
    setChecked(true)
    if (busy || Object.keys(formProblems(values)).length > 0) return
    setBusy(true)
    setError(null)
    try {
      if (staff) await StaffService.updateStaff(staff.staffId, payloadOf(values))
      else await StaffService.createStaff(payloadOf(values))
      showToast(staff ? 'Staff member updated' : 'Staff member created', 'success')
      void stale.staff()
      back()
    } catch (failure) {
      setError(describeError(failure, 'An error occurred'))
    } finally {
      setBusy(false)
    }
  }

  const outlets = (formData.data?.outlets ?? []).filter((outlet) => !isAllOutlets(outlet.name) || String(outlet.id) === values.outletId)
  const designationChoices = (designations.data ?? []).map((designation) => ({ id: designation.id, name: designation.description }))
  return (
    <form className="staff-form" noValidate onSubmit={(event) => { event.preventDefault(); void save() }}>
      <PageHeader title={staff ? <>Edit <bdi>{staff.fullName}</bdi></> : 'Add Staff'} />
      {error && <Alert>{error}</Alert>}
      {formData.isError && <Alert>{describeError(formData.error, 'An error occurred')}</Alert>}
      <Card title="Personal details">
        <div className="staff-form__grid">
          {text('firstName', 'First Name *')}
          {text('lastName', 'Last Name *')}
          {text('mobileNo', 'Mobile Number *', 'tel')}
          {text('emailAddress', 'Email Address', 'email')}
          {text('address', 'Address *')}
          {text('dateOfBirth', 'Date of Birth', 'date')}
        </div>
      </Card>
      <Card title="Employment">
        <div className="staff-form__grid">
          {text('resumedOn', 'Resumed On *', 'date')}
          <ChoiceField label="Qualification *" value={values.qualificationId} choices={formData.data?.qualifications ?? []} error={problems.qualificationId} onChange={set('qualificationId')} />
          <ChoiceField
            label="Designation"
            value={values.designationId}
            choices={designationChoices}
            onChange={set('designationId')}
            trailing={<Button size="sm" variant="ghost" onClick={() => { setDesigning(true) }}>New Designation</Button>}
          />
          <ChoiceField label="Outlet *" value={values.outletId} choices={outlets} error={problems.outletId} onChange={set('outletId')} />
          {text('attendanceId', 'Attendance ID')}
        </div>
      </Card>
      <Card title="Guarantors" actions={<Button size="sm" onClick={() => { setValues({ ...values, guarantors: [...values.guarantors, emptyGuarantor()] }) }}>Add Guarantor</Button>}>
        {values.guarantors.length === 0 && <p className="muted">No guarantors.</p>}
        {values.guarantors.map((guarantor, index) => (
          <GuarantorFields
            key={index}
            index={index}
            values={guarantor}
            onChange={(next) => { setValues({ ...values, guarantors: values.guarantors.map((row, at) => (at === index ? next : row)) }) }}
            onRemove={() => { setValues({ ...values, guarantors: values.guarantors.filter((_, at) => at !== index) }) }}
          />
        ))}
      </Card>
      <div className="staff-form__actions">
        <Button onClick={back} disabled={busy}>Cancel</Button>
        <Button type="submit" variant="primary" busy={busy} busyText="Saving…">Save</Button>
      </div>
      {designing && <NewDesignationDialog onClose={() => { setDesigning(false) }} onCreated={(id) => { set('designationId')(String(id)) }} />}
    </form>
  )
}

export function StaffCreateScreen() {
  return <StaffForm staff={null} />
}

export function StaffEditScreen({ staffId }: { staffId: number }) {
  const detail = useStaffDetail(staffId)
  if (isSystemAccount({ staffId })) return <Navigate to={staffPaths.details(staffId)} replace />
  if (detail.isError) return <Alert>{describeError(detail.error, 'Staff record not found.')}</Alert>
  if (!detail.data) return <p role="status">Loading staff details...</p>
  // The form keeps what it started from; a later refetch does not overwrite what is typed.
  return <StaffForm staff={detail.data} />
}
