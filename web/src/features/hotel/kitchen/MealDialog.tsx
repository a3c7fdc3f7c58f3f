import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { Alert } from '../../../kit/Alert.tsx'
import type { Meal } from '../hotelReaders.ts'
import { mealStatusName, mealStep, orderedText, receiptText, transitionOf } from './mealRules.ts'

interface Props {
  meal: Meal
  staff: readonly { id: number; name: string }[]
  busy: boolean
  error: string | null
  onAdvance: (body: { statusId: number; staffId?: number }) => void
  onClose: () => void
}

// One meal with its components, and its next step.
export function MealDialog({ meal, staff, busy, error, onAdvance, onClose }: Props) {
  const step = mealStep(meal.statusId)
  const [staffId, setStaffId] = useState<number | null>(null)
  const [refusal, setRefusal] = useState<string | null>(null)
  const advance = (): void => {
    const transition = transitionOf(meal.statusId, staffId)
    if (transition === null) return
    if ('refusal' in transition) setRefusal(transition.refusal)
    else onAdvance(transition.body)
  }
  return (
    <Modal
      open
      onClose={onClose}
      closable={!busy}
      title={<>Meal {String(meal.id)} · <bdi>{meal.description}</bdi></>}
      footer={
        step && (
          <Button variant="primary" busy={busy} onClick={advance}>
            {step.action}
          </Button>
        )
      }
    >
      <dl className="hotel-figures">
        <dt>Receipt</dt>
        <dd>{receiptText(meal)}</dd>
        <dt>Customer</dt>
        <dd>{meal.customer}</dd>
        <dt>Ordered</dt>
        <dd>{orderedText(meal.enteredOn)}</dd>
        <dt>Quantity</dt>
        <dd>{meal.quantity}</dd>
        <dt>Status</dt>
        <dd>{mealStatusName(meal.statusId)}</dd>
      </dl>
      {meal.components.length === 0 ? (
        <p>No component detail recorded</p>
      ) : (
        <ul>
          {meal.components.map((component, index) => (
            <li key={`${component.description}-${String(index)}`}>
              {component.quantity} × {component.description}
            </li>
          ))}
        </ul>
      )}
      {meal.statusId === 0 && <p className="hotel-note">Starting preparation records the signed-in staff member as chef.</p>}
      {step?.staffLabel && (
        <Field label={step.staffLabel} error={refusal ?? undefined}>
          {({ id, describedBy }) => (
            <Select id={id} aria-describedby={describedBy} value={staffId === null ? '' : String(staffId)} onChange={(event) => { setRefusal(null); setStaffId(event.target.value === '' ? null : Number(event.target.value)) }}>
              <option value="">Choose a staff member</option>
              {staff.map((member) => (
                <option key={member.id} value={String(member.id)}>
                  {member.name}
                </option>
              ))}
            </Select>
          )}
        </Field>
      )}
      {error && <Alert>{error}</Alert>}
    </Modal>
  )
}
