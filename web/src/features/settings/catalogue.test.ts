import { describe, expect, it } from 'vitest'
import type { SettingsDocument } from '../../platform/settings/settingsCatalog.ts'
import { catalogueGroups, catalogueSections, searchCatalogue, type CatalogueSetting } from './catalogueModel.ts'
import { shownValue, storedValue } from './catalogueValues.ts'

const setting = (type: string, changes: Partial<CatalogueSetting> = {}): CatalogueSetting => ({
  key: 'k',
  label: 'K',
  description: '',
  type,
  value: null,
  options: [],
  section: '',
  group: 'Sales',
  subGroup: '',
  order: 0,
  requiresRestart: false,
  ...changes,
})

describe('a catalogue setting shown and stored', () => {
  const select = setting('select', { options: [{ value: 'a', label: 'A' }, { value: 7, label: 'Seven' }] })
  it.each([
    { name: 'a switch that is on', setting: setting('boolean'), stored: true, shown: true, back: true },
    { name: 'a switch holding a text is off', setting: setting('boolean'), stored: 'true', shown: false, back: false },
    { name: 'a multiselect of small ids, repeats dropped', setting: setting('multiselect'), stored: '3, 04', shown: [3, 4], back: '3,4' },
    { name: 'a multiselect with a part that is not a number', setting: setting('multiselect'), stored: '1, 2,2,x', shown: [0], back: '0' },
    { name: 'a multiselect out of range', setting: setting('multiselect'), stored: '40000', shown: [0], back: '0' },
    { name: 'an empty multiselect', setting: setting('multiselect'), stored: '', shown: [0], back: '0' },
    { name: 'a number', setting: setting('number'), stored: 14, shown: '14', back: 14 },
    { name: 'an absent decimal', setting: setting('decimal'), stored: null, shown: '', back: 0 },
    { name: 'a decimal', setting: setting('decimal'), stored: 2.5, shown: '2.5', back: 2.5 },
    { name: 'a select naming a text option', setting: select, stored: 'a', shown: 'a', back: 'a' },
    { name: 'a select naming a numeric option', setting: select, stored: 7, shown: '7', back: 7 },
    { name: 'a select value not offered becomes a number', setting: select, stored: '9', shown: '9', back: 9 },
    { name: 'a text', setting: setting('text'), stored: 'Thanks', shown: 'Thanks', back: 'Thanks' },
    { name: 'another type keeps its text', setting: setting('colour'), stored: '#fff', shown: '#fff', back: '#fff' },
    {
      name: 'the cleaning checklist, lines trimmed and empty ones dropped',
      setting: setting('text', { key: 'cleanChecklist' }),
      stored: 'Beds | Towels||Floor',
      shown: 'Beds \n Towels\n\nFloor',
      back: 'Beds|Towels|Floor',
    },
  ])('$name', ({ setting: described, stored, shown, back }) => {
    expect(shownValue(described, stored)).toEqual(shown)
    expect(storedValue(described, shownValue(described, stored))).toEqual(back)
  })

  it('stores checklist lines typed with carriage returns', () => {
    expect(storedValue(setting('text', { key: 'cleanChecklist' }), 'Beds\r\nTowels\r\n')).toBe('Beds|Towels')
  })
})

describe('the catalogue', () => {
  const document: SettingsDocument = {
    settingGroups: [
      {
        key: 'sales',
        label: 'Sales',
        settings: [
          { key: 'b', label: 'Beta', type: 'boolean', order: 2 },
          { key: 'a', label: 'Alpha', type: 'boolean', order: 2, subGroup: 'Tills' },
          { key: 'applyAutoDiscount', label: 'Hidden', type: 'boolean' },
          { key: 'LoyaltyProgram', label: 'Hidden too', type: 'number' },
          { key: 'c', label: 'Gamma', type: 'text', section: 'Receipt', description: 'Footer line' },
        ],
      },
      { key: 'browseroffline', label: 'Browser/Offline', settings: [{ key: 'enableAsyncMode', label: 'Enable Async Sales', type: 'boolean' }] },
      { key: 'misc', label: '', settings: [{ key: 'd', label: 'Delta', type: 'text' }] },
    ],
  }

  it('hides two keys and puts each setting in its section, sections by name', () => {
    const sections = catalogueSections(catalogueGroups(document))
    expect(sections.map((section) => [section.name, section.settings.map((entry) => entry.key)])).toEqual([
      ['General', ['d']],
      ['Receipt', ['c']],
      ['Sales', ['a', 'b']],
    ])
  })

  it('finds settings by any of their texts, ignoring case', () => {
    expect(searchCatalogue(catalogueGroups(document), '  footer ').map((entry) => entry.key)).toEqual(['c'])
    expect(searchCatalogue(catalogueGroups(document), 'TILLS').map((entry) => entry.key)).toEqual(['a'])
  })

  it('falls back to the browser and offline switches, restart marked', () => {
    const [group] = catalogueGroups({ config: { enableAsyncMode: true }, browserAccess: { enableBrowserAccess: false } })
    expect(group.label).toBe('Browser/Offline')
    expect(group.settings.map((entry) => [entry.key, entry.label, entry.value, entry.requiresRestart])).toEqual([
      ['enableBrowserAccess', 'Enable Browser Access', false, true],
      ['enableSalesInBrowser', 'Enable Sales in Browser', true, true],
      ['enableAsyncMode', 'Enable Async Sales', true, true],
    ])
    expect(catalogueSections([group])).toEqual([])
  })
})
