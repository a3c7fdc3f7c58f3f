import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { bandTitle, newReliefId, numberOf, premiumIdsOf, renumbered, type TaxConfiguration, type TaxRelief } from './taxConfiguration.ts'

// A number field: the browser refuses what is not a number as it is typed,
// so a mistyped rate never reaches the document as 0.
function NumberField({ label, value, onChange, min, max }: { label: string; value: number; onChange: (value: number) => void; min?: number; max?: number }) {
  return <TextField label={label} type="number" inputMode="decimal" min={min} max={max} step="any" value={String(value)} onChange={(event) => { onChange(numberOf(event.target.value)) }} />
}

function Switch({ label, checked, onChange }: { label: string; checked: boolean; onChange: (checked: boolean) => void }) {
  return (
    <Checkbox className="payroll-switch" role="switch" label={label} checked={checked} onChange={(event) => { onChange(event.target.checked) }} />
  )
}

const newRelief = (): TaxRelief => ({ reliefId: newReliefId(), name: '', enabled: true, type: 1, value: 0, targetType: 1, targetPremiumIds: [], capAmount: null, showInReport: false, conditions: null })

export function TaxConfigurationEditor({ initial, saving, onSave, onCancel }: { initial: TaxConfiguration; saving: boolean; onSave: (document: TaxConfiguration) => void; onCancel: () => void }) {
  const [doc, setDoc] = useState(initial)
  const [problem, setProblem] = useState<string | null>(null)
  const setPension = (change: Partial<TaxConfiguration['pension']>) => { setDoc({ ...doc, pension: { ...doc.pension, ...change } }) }
  const setMinimum = (change: Partial<TaxConfiguration['minimumTax']>) => { setDoc({ ...doc, minimumTax: { ...doc.minimumTax, ...change } }) }
  const setRelief = (index: number, change: Partial<TaxRelief>) => { setDoc({ ...doc, reliefs: doc.reliefs.map((relief, at) => (at === index ? { ...relief, ...change } : relief)) }) }
  const setBand = (index: number, change: Partial<TaxConfiguration['taxBands'][number]>) => { setDoc({ ...doc, taxBands: renumbered(doc.taxBands.map((band, at) => (at === index ? { ...band, ...change } : band))) }) }

  const save = (): void => {
    if (doc.reliefs.some((relief) => relief.name.trim() === '')) {
      setProblem('Every tax relief needs a name.')
      return
    }
    setProblem(null)
    onSave(doc)
  }

  return (
    <form className="payroll-form" noValidate onSubmit={(event) => { event.preventDefault(); save() }}>
      {problem && <Alert>{problem}</Alert>}
      <fieldset className="payroll-fieldset">
        <legend>General</legend>
        <p className="muted">Pension applies the employee and employer rates during payroll, optionally treating the employee contribution as tax relief.</p>
        <Switch label="Pension deductions" checked={doc.pension.enabled} onChange={(enabled) => { setPension({ enabled }) }} />
        <NumberField label="Employee rate (%)" min={0} max={100} value={doc.pension.employeeRatePercent} onChange={(employeeRatePercent) => { setPension({ employeeRatePercent }) }} />
        <NumberField label="Employer rate (%)" min={0} max={100} value={doc.pension.employerRatePercent} onChange={(employerRatePercent) => { setPension({ employerRatePercent }) }} />
        <Switch label="Treat the employee contribution as tax relief" checked={doc.pension.treatEmployeeContributionAsRelief} onChange={(treatEmployeeContributionAsRelief) => { setPension({ treatEmployeeContributionAsRelief }) }} />
        <p className="muted">The minimum tax is a fallback rate when calculated taxable income is zero or negative.</p>
        <Switch label="Minimum tax" checked={doc.minimumTax.enabled} onChange={(enabled) => { setMinimum({ enabled }) }} />
        <NumberField label="Minimum tax rate (%)" min={0} max={100} value={doc.minimumTax.ratePercent} onChange={(ratePercent) => { setMinimum({ ratePercent }) }} />
        <TextField label="Minimum tax description" value={doc.minimumTax.description} onChange={(event) => { setMinimum({ description: event.target.value }) }} />
      </fieldset>
      <fieldset className="payroll-fieldset">
        <legend>Tax reliefs</legend>
        <p className="muted">Reliefs reduce taxable income before tax bands are applied.</p>
        {doc.reliefs.map((relief, index) => (
          <div key={relief.reliefId} className="payroll-row" role="group" aria-label={`Relief ${String(index + 1)}`}>
            <TextField label="Name *" value={relief.name} onChange={(event) => { setRelief(index, { name: event.target.value }) }} />
            <Field label="Type">
              {({ id }) => (
                <Select id={id} value={relief.type} onChange={(event) => { setRelief(index, { type: event.target.value === '2' ? 2 : 1 }) }}>
                  <option value={1}>Percentage</option>
                  <option value={2}>Fixed amount</option>
                </Select>
              )}
            </Field>
            <NumberField label="Value" min={0} value={relief.value} onChange={(value) => { setRelief(index, { value }) }} />
            <Field label="Applies to">
              {({ id }) => (
                <Select id={id} value={relief.targetType} onChange={(event) => { setRelief(index, { targetType: event.target.value === '2' ? 2 : 1 }) }}>
                  <option value={1}>Annual gross</option>
                  <option value={2}>Specific premiums</option>
                </Select>
              )}
            </Field>
            {relief.targetType === 2 && <TextField label="Premium ids (comma separated)" defaultValue={relief.targetPremiumIds.join(', ')} onBlur={(event) => { setRelief(index, { targetPremiumIds: premiumIdsOf(event.target.value) }) }} />}
            <TextField label="Cap amount" type="number" inputMode="decimal" min={0} step="any" value={relief.capAmount === null ? '' : String(relief.capAmount)} onChange={(event) => { setRelief(index, { capAmount: event.target.value === '' ? null : numberOf(event.target.value) }) }} />
            <Switch label="Enabled" checked={relief.enabled} onChange={(enabled) => { setRelief(index, { enabled }) }} />
            <Button size="sm" variant="ghost" onClick={() => { setDoc({ ...doc, reliefs: doc.reliefs.filter((_, at) => at !== index) }) }}>Remove relief</Button>
          </div>
        ))}
        <Button size="sm" onClick={() => { setDoc({ ...doc, reliefs: [...doc.reliefs, newRelief()] }) }}>Add relief</Button>
      </fieldset>
      <fieldset className="payroll-fieldset">
        <legend>Tax bands</legend>
        <p className="muted">Apply rates in order. Each threshold is the taxable amount covered by that band.</p>
        {doc.taxBands.map((band, index) => (
          <div key={index} className="payroll-row" role="group" aria-label={bandTitle(band, index)}>
            <strong>{bandTitle(band, index)}</strong>
            <NumberField label="Threshold" min={0} value={band.threshold} onChange={(threshold) => { setBand(index, { threshold }) }} />
            <NumberField label="Rate (%)" min={0} max={100} value={band.ratePercent} onChange={(ratePercent) => { setBand(index, { ratePercent }) }} />
            <TextField label="Description" value={band.description} onChange={(event) => { setBand(index, { description: event.target.value }) }} />
            <Button size="sm" variant="ghost" onClick={() => { setDoc({ ...doc, taxBands: doc.taxBands.filter((_, at) => at !== index) }) }}>Remove band</Button>
          </div>
        ))}
        <Button size="sm" onClick={() => { setDoc({ ...doc, taxBands: renumbered([...doc.taxBands, { order: 0, threshold: 0, ratePercent: 0, description: '' }]) }) }}>Add band</Button>
      </fieldset>
      <div className="payroll-actions">
        <Button disabled={saving} onClick={onCancel}>Cancel</Button>
        <Button type="submit" variant="primary" busy={saving} busyText="Saving…">Save configuration</Button>
      </div>
    </form>
  )
}
