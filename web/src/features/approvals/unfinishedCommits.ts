import { z } from 'zod'
import { ApprovalSessionReader, type ApprovalSession } from '../../shared/approvals/index.ts'
import { keepAttemptPlan, readAttemptPlan } from '../../shared/attemptKeys/index.ts'
import { commitUnconfirmed } from '../../shared/expenses/index.ts'

// A held expense approved here whose commit got no answer has left the
// service's pending list once its resolve landed, but its attempt has not: the
// list keeps the request, as it showed it, until the commit is confirmed or
// started again, so the approver finishes it where it was begun.
const Kind = 'pending-approvals'
const Scope = 'unfinished-commits'
const Kept = z.array(ApprovalSessionReader)

const kept = (): ApprovalSession[] => (readAttemptPlan(Kind, Scope, Kept) ?? []).filter((session) => commitUnconfirmed(session.sessionId))

// Kept when its approval is pressed; shown only while its commit is unconfirmed.
export function keepUntilCommitted(session: ApprovalSession): void {
  keepAttemptPlan(Kind, Scope, [...kept().filter((held) => held.sessionId !== session.sessionId), session])
}

// The pending requests, then those no longer pending whose commit is unfinished.
export function withUnfinished(pending: readonly ApprovalSession[]): ApprovalSession[] {
  const listed = new Set(pending.map((session) => session.sessionId))
  return [...pending, ...kept().filter((session) => !listed.has(session.sessionId))]
}
