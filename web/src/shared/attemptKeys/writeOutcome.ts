import { describeError } from '../../platform/api/describeError.ts'
import type { WriteResult } from './keyedWrite.ts'

// A write's result as the user is told it. A plain write holds nothing after
// no answer: what it changes was reloaded and the page says to check it. A
// held one is told by its notice.

export const UnansweredText = 'The service did not answer. The current state is shown; check it before trying again.'

export type WriteOutcome<Result> = { kind: 'done'; result: Result } | { kind: 'failed'; text: string } | { kind: 'held' } | { kind: 'busy' }

export function outcomeOf<Result>(result: WriteResult<Result>, failure: string | undefined): WriteOutcome<Result> {
  switch (result.kind) {
    case 'confirmed':
      return { kind: 'done', result: result.result }
    case 'refused':
      return { kind: 'failed', text: describeError(result.error, failure) }
    case 'unanswered':
      return { kind: 'failed', text: UnansweredText }
    case 'unconfirmed':
    case 'changed':
      return { kind: 'held' }
    case 'busy':
      return { kind: 'busy' }
  }
}
