export { clearAttemptKey, takeAttemptKey, UnresolvedTenant, type AttemptKey } from './attemptKeys.ts'
