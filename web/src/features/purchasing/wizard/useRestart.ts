import { askConfirm } from '../../../kit/pageDialogs.ts'
import type { Write } from '../../../shared/attemptKeys/index.ts'

export const RestartTitle = 'Start this purchase again?'
export const RestartText =
  'The service may already have recorded this purchase: no answer came back. Check the list of purchases first. Starting again lets you change the purchase, and it will be posted as a new one.'

// Starting again after no answer is asked first: the purchase may be recorded.
export function useRestart<Body, Result>(write: Write<Body, Result>) {
  return {
    phase: write.phase,
    startAgain: () => {
      void askConfirm(RestartTitle, RestartText, 'Start again').then((yes) => { if (yes) write.startAgain() })
    },
  }
}
