import { reportOutcome, type FlightOutcome } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'

// Payroll's refusals are told in its own fixed words, whatever the service said.
export function reportWithFixedFailure(outcome: FlightOutcome<unknown>, failure: string): void {
  if (outcome.kind === 'failed') showToast(failure, 'error')
  else reportOutcome(outcome)
}
