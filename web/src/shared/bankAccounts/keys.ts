import { keyFamily } from '../../platform/query/keyFamily.ts'

// The bank accounts payments go to. `fresh`: straight from the service,
// without the cached fallback.
export const bankAccountKeys = {
  ...keyFamily('bankAccounts'),
  of: (fresh: boolean) => ['bankAccounts', 'list', { fresh }] as const,
}
