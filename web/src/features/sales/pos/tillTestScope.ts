import { afterEach, beforeEach } from 'vitest'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { forgetCartStores } from '../cart/cartStore.ts'
import { resetPriceProfile } from '../selections.ts'

// For the till's tests: business "acme", outlet 1, no settings; carts held in
// memory and the stored price profile forgotten after each test.
export function tillTestScope(): void {
  beforeEach(() => {
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId(1)
    SettingsService.cacheSettings({ config: {} })
  })
  afterEach(() => {
    forgetCartStores()
    resetPriceProfile()
    BusinessContext.clearCurrentState()
  })
}
