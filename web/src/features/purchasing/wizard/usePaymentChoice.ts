import { useState } from 'react'
import { startChoice } from './paymentPlan.ts'

// The confirm step's choices, held by the wizard so going back to the lines
// and forward again keeps them.
export function usePaymentChoice() {
  const [typed, setTyped] = useState(startChoice)
  // The supplier's standing terms fill the schedule until it is changed here.
  const [ownTerms, setOwnTerms] = useState(false)
  const [remember, setRemember] = useState(false)
  return { typed, setTyped, ownTerms, setOwnTerms, remember, setRemember }
}
export type PaymentChoiceState = ReturnType<typeof usePaymentChoice>
