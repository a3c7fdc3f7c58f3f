// Held expenses: approving one resolves its approval session, then commits
// the expense. `useHeldExpenseCommit` is that write wherever it is made; the
// session is read before each resolve, so a commit that failed after the
// resolve is retried as a commit alone.
export { commitUnconfirmed, useHeldExpenseCommit, type HeldCommit, type HeldExpenseRef } from './heldExpenseCommit.ts'
export { expenseCategoryKeys } from './keys.ts'
export { useSessionDecision } from './sessionDecision.ts'
