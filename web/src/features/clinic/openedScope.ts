import { createContext, useContext } from 'react'
import { ScopeChanged, type ClinicScope } from './clinicScope.ts'

export const OpenedScope = createContext<ClinicScope | null>(null)

// The scope the view was opened in; every call of the view goes out in it.
export function useOpenedScope(): ClinicScope {
  const scope = useContext(OpenedScope)
  if (scope === null) throw new ScopeChanged()
  return scope
}
