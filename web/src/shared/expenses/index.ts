// Held expenses: approving one resolves its approval session, then commits
// the expense. Keep one `ResolvedApprovals` set per view (`useRef(new Set())`)
// and pass it to every `approveHeldExpense` of that view, so a commit that
// failed after the resolve is retried as a commit alone.
export { approveHeldExpense, CommitPendingExpense, commitPendingExpense, HeldExpensePorts, type ResolvedApprovals } from './heldExpense.ts'
export { expenseCategoryKeys } from './keys.ts'
