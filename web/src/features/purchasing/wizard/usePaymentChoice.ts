import { useState } from 'react'
import { startChoice } from './paymentPlan.ts'
import type { PostPlan } from './postPlan.ts'

// The confirm step's choices, held by the wizard so going back to the lines
// and forward again keeps them. A purchase sent without an answer comes back
// with the choices it was sent with, its schedule as it went out.
export function usePaymentChoice(sent: PostPlan | null) {
  const [typed, setTyped] = useState(() => sent?.choice ?? startChoice())
  // The supplier's standing terms fill the schedule until it is changed here.
  const [ownTerms, setOwnTerms] = useState(sent !== null)
  const [remember, setRemember] = useState(sent?.remember ?? false)
  return { typed, setTyped, ownTerms, setOwnTerms, remember, setRemember }
}
export type PaymentChoiceState = ReturnType<typeof usePaymentChoice>
