import { http, HttpResponse } from 'msw'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { at, service, serveFakeService } from '../../test/service.ts'
import { BusinessContext } from '../api/requestIdentity.ts'
import { formatCurrency } from './derivedSettings.ts'
import { SettingsService } from './settingsService.ts'

serveFakeService()

const settingsReply = (status: number, body: Record<string, unknown>) => {
  const asked = vi.fn(() => HttpResponse.json(body, { status }))
  service.use(http.get(at('/settings'), asked))
  return asked
}

describe('SettingsService', () => {
  beforeEach(() => {
    BusinessContext.setCurrentTenant('acme')
    BusinessContext.setCurrentOutletId('1')
  })

  it('ignores a cached document of another outlet and fetches again', async () => {
    SettingsService.cacheSettings({ config: { companyName: 'Main' } })
    BusinessContext.setCurrentOutletId('2')
    const asked = settingsReply(200, { data: { config: { companyName: 'Annex', syncBatchSize: 3 } } })
    expect(await SettingsService.getSettings(false, true)).toEqual({ config: { companyName: 'Annex' } })
    expect(asked).toHaveBeenCalledTimes(1)
    expect(SettingsService.getCachedSettings()).toEqual({ config: { companyName: 'Annex' } })
  })

  it('falls back to a stale cache when the service fails', async () => {
    SettingsService.cacheSettings({ config: { companyName: 'Main' } })
    localStorage.setItem('quillmar-settings-timestamp', '0')
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    settingsReply(500, {})
    expect(await SettingsService.getSettings(false, true)).toEqual({ config: { companyName: 'Main' } })
    vi.restoreAllMocks()
  })

  it('refuses to save another outlet than the selected one before sending', async () => {
    const asked = vi.fn(() => HttpResponse.json({}))
    service.use(http.put(at('/settings/outlet'), asked))
    await expect(SettingsService.saveOutletSettings({ outletId: 9 })).rejects.toThrow('The selected outlet has changed. Reload its settings.')
    expect(asked).not.toHaveBeenCalled()
  })

  it.each([
    { name: 'the failed read names the status', call: () => SettingsService.getSettings(true, true), text: 'Settings fetch failed: 503' },
    { name: 'the outlet settings say they could not load', call: () => SettingsService.getOutletSettings(), text: 'Unable to load outlet settings.' },
  ])('$name', async ({ call, text }) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    service.use(http.get(at('/settings'), () => new HttpResponse(null, { status: 503 })))
    service.use(http.get(at('/settings/outlet'), () => new HttpResponse(null, { status: 503 })))
    await expect(call()).rejects.toThrow(text)
    vi.restoreAllMocks()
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
