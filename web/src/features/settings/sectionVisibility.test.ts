import { describe, expect, it } from 'vitest'
import type { SettingsSectionDeclaration } from '../../platform/settings/settingsSection.ts'
import type { CatalogueSection } from './catalogueModel.ts'
import { hasSaveBar, visibleSections } from './sectionVisibility.ts'

const Nothing = () => null
const entry = (id: string, audience: SettingsSectionDeclaration['audience'], ownSaving = false): SettingsSectionDeclaration => ({
  id,
  label: id,
  audience,
  content: Nothing,
  ownSaving,
})

// The page's list as the application composes it, with the assistant's panel
// that arrives later as one more entry.
const Declared = [
  entry('profile', 'everyone'),
  entry('appearance', 'everyone'),
  entry('printers', 'everyone'),
  entry('security', 'administrators'),
  entry('config', 'administrators'),
  entry('outletSettings', 'administrators'),
  entry('device', 'administrators'),
  entry('mcp', 'admin-user', true),
  entry('system', 'administrators'),
  entry('help', 'everyone'),
]
const Catalogue: CatalogueSection[] = [
  { name: 'Hotel', settings: [] },
  { name: 'Payroll', settings: [] },
]

describe('settings sections by role and user name', () => {
  it.each([
    { name: 'a cashier', viewer: { isAdministrator: false, userName: 'ada' }, ids: ['profile', 'appearance', 'printers', 'help'] },
    { name: 'the user admin without the role', viewer: { isAdministrator: false, userName: 'ADMIN' }, ids: ['profile', 'appearance', 'printers', 'mcp', 'help'] },
    {
      name: 'an administrator',
      viewer: { isAdministrator: true, userName: 'owner' },
      ids: ['profile', 'appearance', 'printers', 'security', 'config', 'catalog:Hotel', 'catalog:Payroll', 'outletSettings', 'device', 'system', 'help'],
    },
    {
      name: 'the user admin holding the role',
      viewer: { isAdministrator: true, userName: 'Admin' },
      ids: ['profile', 'appearance', 'printers', 'security', 'config', 'catalog:Hotel', 'catalog:Payroll', 'outletSettings', 'device', 'mcp', 'system', 'help'],
    },
  ])('$name', ({ viewer, ids }) => {
    expect(visibleSections(Declared, Catalogue, viewer).map((section) => section.id)).toEqual(ids)
  })

  it('shows the save bar except below panels that save on their own and the payroll section', () => {
    const shown = visibleSections(Declared, Catalogue, { isAdministrator: true, userName: 'admin' })
    expect(shown.filter((section) => !hasSaveBar(section)).map((section) => section.id)).toEqual(['catalog:Payroll', 'mcp'])
  })

  it('places each panel in the section it names, for the users its audience admits, and a catalogue section only a panel names appears for it', () => {
    const panel = (id: string, section: string, audience: SettingsSectionDeclaration['audience']) => ({ id, section, audience, content: Nothing })
    const panels = [panel('tax', 'Payroll', 'administrators'), panel('presets', 'Discounts', 'administrators'), panel('hidden', 'device', 'admin-user'), panel('own', 'device', 'administrators')]
    const shown = visibleSections(Declared, Catalogue, { isAdministrator: true, userName: 'owner' }, panels)
    const panelsOf = (id: string) => shown.find((section) => section.id === id)?.panels.map((entry) => entry.id)
    expect(shown.filter((section) => section.kind === 'catalogue').map((section) => section.id)).toEqual(['catalog:Discounts', 'catalog:Hotel', 'catalog:Payroll'])
    expect([panelsOf('catalog:Payroll'), panelsOf('catalog:Discounts'), panelsOf('device'), panelsOf('catalog:Hotel')]).toEqual([['tax'], ['presets'], ['own'], []])
    expect(shown.filter((section) => !hasSaveBar(section)).map((section) => section.id)).toEqual(['catalog:Discounts', 'catalog:Payroll'])
  })
})
