import { useState } from 'react'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import type { Deciding } from '../approvals/DecisionButtons.tsx'
import { useResolution } from '../approvals/useResolution.ts'
import { ChangedText, RecordedNoticeText, type WriteResult } from '../attemptKeys/index.ts'
import { useHeldExpenseCommit, type HeldExpenseRef } from './heldExpenseCommit.ts'

interface Options {
  // Approving commits a held expense; otherwise it only resolves.
  commits: boolean
  reload: () => Promise<unknown>
  // The words of a refusal the service gives none for.
  failure: string
  onDone: () => void
}

// A decision on one approval session, as a review dialog makes it: approving
// a held expense resolves and commits it, wherever it is reviewed; every other
// decision only resolves. Either write held without an answer locks both.
export function useSessionDecision(held: HeldExpenseRef, { commits, reload, failure, onDone }: Options) {
  const resolution = useResolution(held.approvalSessionId, reload)
  const commit = useHeldExpenseCommit(held, reload)
  const [deciding, setDeciding] = useState<Deciding>(null)
  const [error, setError] = useState('')
  const settled = (result: WriteResult<unknown>): void => {
    setDeciding(null)
    if (result.kind === 'confirmed') {
      if (result.recorded === true) showToast(RecordedNoticeText, 'success')
      onDone()
    } else if (result.kind === 'refused') setError(describeError(result.error, failure))
    else if (result.kind === 'changed') setError(ChangedText)
  }
  const retry = (write: typeof commit | typeof resolution) => () => {
    setError('')
    void write.retry().then(settled)
  }
  return {
    commit,
    resolution,
    deciding,
    error,
    held: resolution.locked || commit.locked,
    decide: async (approved: boolean): Promise<void> => {
      if (deciding !== null || resolution.busy || commit.busy) return
      setDeciding(approved ? 'approve' : 'reject')
      setError('')
      settled(await (approved && commits ? commit.submit({ approvalSessionId: held.approvalSessionId }) : resolution.submit({ sessionId: held.approvalSessionId, approved })))
    },
    retryCommit: retry(commit),
    retryResolution: retry(resolution),
    // The dialog closed: an attempt without an answer stays for its next opening.
    cancel: () => {
      resolution.cancel()
      commit.cancel()
    },
  }
}
