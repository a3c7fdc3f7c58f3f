import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { LocalDatabase } from '../../platform/storage/localDatabase.ts'
import {
  forgetCurrentStore,
  getCatalogueContextKey,
  getCatalogueScope,
  getCurrentStore,
  getDepartmentIds,
  getPriceProfile,
  getPriceProfileSelection,
  hydrateCurrentStore,
  setCurrentStore,
  setPriceProfile,
} from './selections.ts'

function atOutlet(outlet: number, config: Record<string, unknown> = {}): void {
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(outlet)
  SettingsService.cacheSettings({ config })
}

beforeEach(() => {
  atOutlet(1)
})

afterEach(() => {
  vi.restoreAllMocks()
  forgetCurrentStore()
  BusinessContext.clearCurrentState()
})

describe('price profile', () => {
  it('keeps a profile chosen under this outlet', () => {
    setPriceProfile({ id: 4, description: 'Staff' })
    expect(localStorage.getItem('quillmar-price-profile-scope')).toBe('acme:1')
    expect(getPriceProfile(getPriceProfileSelection())).toEqual({ id: 4, description: 'Staff' })
  })

  it('ignores a profile chosen under another outlet: the outlet default applies', () => {
    setPriceProfile({ id: 4, description: 'Staff' })
    atOutlet(2, { defaultProfile: 7 })
    expect(getPriceProfileSelection()).toEqual({ id: -1, description: 'Use outlet default' })
    expect(getPriceProfile()).toEqual({ id: 7, description: 'Outlet default' })
  })

  it.each([[0], [undefined], ['x']])('an outlet default of %s gives "Retail"', (defaultProfile) => {
    atOutlet(1, { defaultProfile })
    expect(getPriceProfile()).toEqual({ id: 0, description: 'Retail' })
  })

  it('a chosen "Retail" stays Retail whatever the outlet default', () => {
    atOutlet(1, { defaultProfile: 7 })
    setPriceProfile({ id: 0, description: 'Retail' })
    expect(getPriceProfile()).toEqual({ id: 0, description: 'Retail' })
  })
})

describe('store and departments', () => {
  it('restores a store that localStorage lost from the local database', async () => {
    setCurrentStore({ id: 3, description: 'Front Shop' })
    await new Promise((resolve) => setTimeout(resolve, 50))
    localStorage.clear()
    forgetCurrentStore()
    expect(getCurrentStore()).toBeNull()
    expect(await hydrateCurrentStore()).toEqual({ id: 3, description: 'Front Shop' })
    expect(JSON.parse(localStorage.getItem('quillmar-current-store') ?? 'null')).toEqual({ id: 3, description: 'Front Shop' })
    expect(await LocalDatabase.getItem('salesCurrentStore')).toEqual({ id: 3, description: 'Front Shop' })
  })

  it('reads a broken stored store as none', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    localStorage.setItem('quillmar-current-store', '{broken')
    expect(getCurrentStore()).toBeNull()
  })

  it.each([
    ['2, 5,x,0,-3, 9', [2, 5, 9]],
    [7, [7]],
    [undefined, []],
  ])('departments "%s" are %o', (defaultDepartments, ids) => {
    atOutlet(1, { defaultDepartments })
    expect(getDepartmentIds()).toEqual(ids)
  })

  it('keys the catalogue by scope, user, store, profile, departments and modes', () => {
    localStorage.setItem('quillmar_user', JSON.stringify({ id: 12, username: 'ada', roleString: '12, 27' }))
    expect(getCatalogueScope()).toBe('["acme:1",12,"12, 27"]')
    expect(getCatalogueContextKey({ storeId: 1, profileId: 0, departmentIds: [2, 5], labMode: false, wholesaleMode: true })).toBe(
      '["[\\"acme:1\\",12,\\"12, 27\\"]",1,0,"2,5",false,true]',
    )
  })
})
