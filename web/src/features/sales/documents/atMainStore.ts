import { afterEach, beforeEach, vi } from 'vitest'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { forgetCurrentStore, setCurrentStore } from '../selections.ts'

// The tests' till: Acme's outlet 1 selling from the Main Store, the service's
// failure lines kept off the console.
export function atMainStore(): void {
  beforeEach(() => {
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId(1)
    setCurrentStore({ id: 1, description: 'Main Store' })
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
  })

  afterEach(() => {
    vi.restoreAllMocks()
    forgetCurrentStore()
    BusinessContext.clearCurrentState()
  })
}
