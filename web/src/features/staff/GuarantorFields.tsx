import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import type { GuarantorValues } from './staffForm.ts'

const Fields: { field: keyof GuarantorValues; label: string; type?: string }[] = [
  { field: 'firstName', label: 'First Name' },
  { field: 'lastName', label: 'Last Name' },
  { field: 'mobileNo', label: 'Mobile Number', type: 'tel' },
  { field: 'emailAddress', label: 'Email Address', type: 'email' },
  { field: 'relationship', label: 'Relationship' },
]

export function GuarantorFields({ index, values, onChange, onRemove }: {
  index: number
  values: GuarantorValues
  onChange: (values: GuarantorValues) => void
  onRemove?: () => void
}) {
  return (
    <fieldset className="staff-guarantor">
      <legend>Guarantor {index + 1}</legend>
      <div className="staff-form__grid">
        {Fields.map(({ field, label, type }) => (
          <TextField key={field} label={label} type={type} value={values[field]} onChange={(event) => { onChange({ ...values, [field]: event.target.value }) }} />
        ))}
      </div>
      {onRemove && <Button size="sm" variant="ghost" onClick={onRemove}>Remove guarantor</Button>}
    </fieldset>
  )
}
