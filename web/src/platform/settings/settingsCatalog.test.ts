import { describe, expect, it } from 'vitest'
import { normalizeSettingsCatalog, toGroupKey, type SettingsDocument } from './settingsCatalog.ts'

const normalized = (document: SettingsDocument): SettingsDocument => normalizeSettingsCatalog(document)

describe('normalizeSettingsCatalog', () => {
  it.each([
    { name: 'a list', given: [1] },
    { name: 'null', given: null },
    { name: 'a text', given: 'x' },
  ])('returns $name unchanged', ({ given }) => {
    expect(normalizeSettingsCatalog(given)).toBe(given)
  })

  it('removes hidden keys from config and the catalogue, leaving the source intact', () => {
    const source = {
      config: { syncBatchSize: 5, syncTranxCount: 1, autoTransferToOutlets: true, taxRate: 7 },
      settingGroups: [{ label: 'Sync', settings: [{ key: 'syncBatchSize' }, { key: 'taxRate' }, { label: 'no key' }] }],
    }
    expect(normalized(source)).toEqual({ config: { taxRate: 7 }, settingGroups: [{ key: 'sync', label: 'Sync', settings: [{ key: 'taxRate' }] }] })
    expect(source.config.syncBatchSize).toBe(5)
  })

  it('gives timezone the select type with offsets from -12 to +14', () => {
    const result = normalized({ settingGroups: [{ label: 'General', settings: [{ key: 'timezone', type: 'number' }] }] })
    const timezone = result.settingGroups?.[0].settings?.[0]
    expect(timezone?.type).toBe('select')
    expect(timezone?.options).toHaveLength(27)
    expect(timezone?.options?.[0]).toEqual({ label: 'GMT-12:00', value: -12 })
    expect(timezone?.options?.[12]).toEqual({ label: 'GMT+00:00', value: 0 })
    expect(timezone?.options?.[26]).toEqual({ label: 'GMT+14:00', value: 14 })
  })

  it('merges groups whose labels differ in case, blanks and dashes, in first-met order', () => {
    const result = normalized({
      settingGroups: [
        { label: 'Point of Sale', settings: [{ key: 'a' }] },
        { label: 'Receipts', settings: [{ key: 'b' }] },
        { label: 'point-of sale', settings: [{ key: 'c' }] },
        { settings: [{ key: 'd' }] },
      ],
    })
    expect(result.settingGroups?.map((group) => [group.key, group.label, group.settings?.map((s) => s.key)])).toEqual([
      ['pointofsale', 'Point of Sale', ['a', 'c']],
      ['receipts', 'Receipts', ['b']],
      ['general', 'General', ['d']],
    ])
  })

  it('moves overridden settings into their group', () => {
    const result = normalized({ settingGroups: [{ label: 'Sales', settings: [{ key: 'disablePOSExtraDetails', label: 'x' }, { key: 'orderPeriod' }] }] })
    expect(result.settingGroups?.map((group) => group.label)).toEqual(['Payments', 'Inventory'])
    expect(result.settingGroups?.[0].settings?.[0]).toMatchObject({ label: 'Disable extra details for non-cash payments', section: 'Payments' })
  })

  it.each([
    { label: 'Hotel & Rooms', key: 'hotelrooms' },
    { label: 'Tax-2', key: 'tax2' },
  ])('group key of "$label"', ({ label, key }) => {
    expect(toGroupKey(label)).toBe(key)
  })
})
