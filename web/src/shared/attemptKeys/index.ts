export { clearAttemptKey, drawAttempt, heldAttempt, sameBody, takeAttemptKey, UnresolvedTenant, type AttemptKey, type BodyAttempt } from './attemptKeys.ts'
export { isUnconfirmed, withTimeout, WriteTimeoutMs, type WritePhase } from './keyedWrite.ts'
export { useKeyedWrite, type KeyedWrite, type KeyedWriteOptions, type KeyField, type WriteResult } from './useKeyedWrite.ts'
export { ChangedText, CheckingText, StartAgainText, UnconfirmedNotice, UnconfirmedText } from './UnconfirmedNotice.tsx'
