import { useState } from 'react'
import { Alert } from '../../../../kit/Alert.tsx'
import { TextField } from '../../../../kit/Field.tsx'
import { ChoiceField, Group, SaveButton, Toggle } from '../formParts.tsx'
import { PromoCodeLength, promoFormOf, promoToSave, type PromoForm } from '../promoRules.ts'
import type { StorefrontTabProps } from './storefrontTab.ts'

export function PromoTab({ document, save, saving }: StorefrontTabProps) {
  const [form, setForm] = useState<PromoForm>(() => promoFormOf(document))
  const [problem, setProblem] = useState<string | null>(null)
  const set = <K extends keyof PromoForm>(key: K, value: PromoForm[K]) => {
    setForm((current) => ({ ...current, [key]: value }))
  }
  const submit = () => {
    const outcome = promoToSave(form)
    if ('problem' in outcome) {
      setProblem(outcome.problem)
      return
    }
    setProblem(null)
    void save(outcome.fields, 'Promo settings saved')
  }
  const percentage = form.promoDiscountType === 0
  return (
    <div className="sf-tab">
      <Group title="Promo code">
        <Toggle label="Offer a promo code" checked={form.promoEnabled} onChange={(next) => { set('promoEnabled', next) }} />
        <div className="sf-grid">
          <TextField label="Code" maxLength={PromoCodeLength} value={form.promoCode} className="sf-upper" onChange={(event) => { set('promoCode', event.target.value) }} />
          <ChoiceField label="Discount" value={String(form.promoDiscountType)} onChange={(next) => { set('promoDiscountType', next === '1' ? 1 : 0) }} options={[{ value: '0', label: 'Percentage' }, { value: '1', label: 'Fixed amount (₦)' }]} />
          {percentage ? (
            <TextField label="Percentage (%)" type="number" min={1} max={100} value={form.promoPercentage} help="Applies to the qualifying item subtotal." onChange={(event) => { set('promoPercentage', event.target.value) }} />
          ) : (
            <TextField label="Amount (₦)" type="number" min={0} value={form.promoFixedAmount} help="Never more than the qualifying item subtotal." onChange={(event) => { set('promoFixedAmount', event.target.value) }} />
          )}
          <TextField label="Minimum order (₦)" type="number" min={0} value={form.promoMinimumOrderAmount} help="0 applies to every cart." onChange={(event) => { set('promoMinimumOrderAmount', event.target.value) }} />
          <ChoiceField
            label="Who may use it"
            value={String(form.promoAudience)}
            onChange={(next) => { set('promoAudience', next === '1' ? 1 : 0) }}
            options={[{ value: '0', label: 'All customers' }, { value: '1', label: 'Verified first-time customers' }]}
            help={form.promoAudience === 1 ? 'Customers must verify their e-mail and may use the code only on their first accepted order.' : undefined}
          />
        </div>
      </Group>
      <p className="sf-note">The service checks every order again before payment.</p>
      {problem !== null && <Alert>{problem}</Alert>}
      <SaveButton busy={saving} onClick={submit} />
    </div>
  )
}
