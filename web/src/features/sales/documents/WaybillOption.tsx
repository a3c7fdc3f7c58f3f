import { TextField } from '../../../kit/Field.tsx'
import { WaybillDetailsMissingText, WaybillLimits, waybillDetailsMissing, type WaybillChoice } from './waybill.ts'
import './documents.css'

interface WaybillOptionProps {
  value: WaybillChoice
  onChange: (value: WaybillChoice) => void
}

// "Print waybill" with the recipient's details, shown where the outlet uses waybills.
export function WaybillOption({ value, onChange }: WaybillOptionProps) {
  const field = (key: keyof typeof WaybillLimits, label: string, type = 'text') => (
    <TextField
      label={label}
      type={type}
      maxLength={WaybillLimits[key]}
      required={key === 'name' || key === 'address'}
      value={value[key]}
      onChange={(event) => {
        onChange({ ...value, [key]: event.target.value })
      }}
    />
  )
  return (
    <fieldset className="waybill-option">
      <label className="waybill-option__toggle">
        <input
          type="checkbox"
          checked={value.printWaybill}
          onChange={(event) => {
            onChange({ ...value, printWaybill: event.target.checked })
          }}
        />
        Print waybill
      </label>
      {value.printWaybill && (
        <div className="waybill-option__fields">
          {field('name', 'Recipient name')}
          {field('phone', 'Recipient phone', 'tel')}
          {field('address', 'Delivery address')}
          {field('email', 'Recipient email', 'email')}
          {waybillDetailsMissing(value) && <p className="documents-reason">{WaybillDetailsMissingText}</p>}
        </div>
      )}
    </fieldset>
  )
}
