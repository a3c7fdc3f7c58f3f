import { beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../api/requestIdentity.ts'
import { formatCurrency } from './derivedSettings.ts'
import { SettingsService } from './settingsService.ts'

const reply = (status: number, body: unknown): Response => new Response(JSON.stringify(body), { status })

describe('SettingsService', () => {
  beforeEach(() => {
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId('1')
  })

  it('ignores a cached document of another outlet and fetches again', async () => {
    SettingsService.cacheSettings({ config: { companyName: 'Main' } })
    BusinessContext.setCurrentOutletId('2')
    const fetchMock = vi.fn(() => Promise.resolve(reply(200, { data: { config: { companyName: 'Annex', syncBatchSize: 3 } } })))
    vi.stubGlobal('fetch', fetchMock)
    expect(await SettingsService.getSettings(false, true)).toEqual({ config: { companyName: 'Annex' } })
    expect(fetchMock).toHaveBeenCalledTimes(1)
    expect(SettingsService.getCachedSettings()).toEqual({ config: { companyName: 'Annex' } })
    vi.unstubAllGlobals()
  })

  it('falls back to a stale cache when the service fails', async () => {
    SettingsService.cacheSettings({ config: { companyName: 'Main' } })
    localStorage.setItem('quillmar-settings-timestamp', '0')
    vi.stubGlobal('fetch', () => Promise.resolve(reply(500, {})))
    expect(await SettingsService.getSettings(false, true)).toEqual({ config: { companyName: 'Main' } })
    vi.unstubAllGlobals()
  })

  it('refuses to save another outlet than the selected one before sending', async () => {
    const fetchMock = vi.fn()
    vi.stubGlobal('fetch', fetchMock)
    await expect(SettingsService.saveOutletSettings({ outletId: 9 })).rejects.toThrow('The selected outlet has changed. Reload its settings.')
    expect(fetchMock).not.toHaveBeenCalled()
    vi.unstubAllGlobals()
  })
})

describe('formatCurrency', () => {
  it.each([
    { name: 'naira with two decimals by default', options: {}, text: '₦1,234.50' },
    { name: 'without symbol, with code', options: { showSymbol: false, showCode: true }, text: '1,234.50 NGN' },
  ])('$name', ({ options, text }) => {
    expect(formatCurrency(null, 1234.5, options)).toBe(text)
  })
})
