import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { reportWithFixedFailure } from '../fixedFailure.ts'

const SaveFailure = 'Unable to save this payroll input'

// One save of a payroll input at a time, told in payroll's fixed words; the dialog closes once saved.
export function useInputSave(success: string, reload: () => Promise<unknown>, onClose: () => void) {
  const flight = useSingleFlight()
  const save = async (run: () => Promise<unknown>): Promise<void> => {
    const outcome = await flight.start({ run, reload, success: () => success, failure: SaveFailure }, { quiet: true })
    reportWithFixedFailure(outcome, SaveFailure)
    if (outcome.kind === 'done' || outcome.kind === 'done-stale') onClose()
  }
  return { save, busy: flight.busy }
}
