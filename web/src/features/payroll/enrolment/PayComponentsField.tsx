import { Input, Select } from '../../../kit/Field.tsx'
import type { PayrollPremium } from './enrolmentService.ts'
import type { PayComponentDraft } from './payComponents.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'

interface Props {
  premiums: readonly PayrollPremium[]
  drafts: readonly PayComponentDraft[]
  error?: string
  onChange: (drafts: PayComponentDraft[]) => void
}

// The recurring pay components offered, each chosen as an earning or a deduction with its amount.
export function PayComponentsField({ premiums, drafts, error, onChange }: Props) {
  const draftOf = (premiumId: number): PayComponentDraft => drafts.find((draft) => draft.premiumId === premiumId) ?? { premiumId, chosen: false, side: 'credit', amount: '' }
  const set = (premiumId: number, part: Partial<PayComponentDraft>) => {
    const next = { ...draftOf(premiumId), ...part }
    onChange([...drafts.filter((draft) => draft.premiumId !== premiumId), next])
  }
  return (
    <fieldset className="payroll-components">
      <legend>Pay components</legend>
      {premiums.length === 0 ? (
        <p className="payroll-muted">No pay components are set up.</p>
      ) : (
        <div className="payroll-component payroll-muted" aria-hidden="true">
          <span>Component</span>
          <span>Type</span>
          <span>Amount</span>
        </div>
      )}
      {premiums.map((premium) => {
        const draft = draftOf(premium.premiumId)
        return (
          <div key={premium.premiumId} className="payroll-component">
            <Checkbox className="payroll-switch" label={<bdi>{premium.description}</bdi>} checked={draft.chosen} onChange={(event) => { set(premium.premiumId, { chosen: event.target.checked }) }} />
            <Select aria-label={`${isolatedText(premium.description)} type`} value={draft.side} disabled={!draft.chosen} onChange={(event) => { set(premium.premiumId, { side: event.target.value === 'debit' ? 'debit' : 'credit' }) }}>
              <option value="credit">Earning</option>
              <option value="debit">Deduction</option>
            </Select>
            <Input aria-label={`${isolatedText(premium.description)} amount`} type="number" min="0.01" step="0.01" inputMode="decimal" disabled={!draft.chosen} value={draft.amount} onChange={(event) => { set(premium.premiumId, { amount: event.target.value }) }} />
          </div>
        )
      })}
      {error && (
        <p className="payroll-error" role="alert">
          {error}
        </p>
      )}
    </fieldset>
  )
}
