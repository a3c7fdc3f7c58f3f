import { useSettings } from '../../platform/settings/useSettings.ts'
import type { SettingsPanelHost } from '../../platform/settings/settingsSection.ts'
import { findSetting, type CatalogueSetting } from './catalogueModel.ts'
import type { CatalogueEditor } from './useCatalogueEditor.ts'

// A switch a panel keeps that the catalogue does not list is saved as one.
const switchOf = (key: string, label: string, value: unknown): CatalogueSetting => ({
  key,
  label,
  description: '',
  type: 'boolean',
  value,
  options: [],
  section: '',
  group: '',
  subGroup: '',
  order: 0,
  requiresRestart: false,
})

// What the page hands its panels: the stored configuration, its saves through
// the catalogue's editor (one write per key at a time) and a refresh.
export function usePanelHost(editor: CatalogueEditor): SettingsPanelHost {
  const { config, refreshSettings } = useSettings()
  return {
    value: (key) => config[key],
    isSaving: editor.isSaving,
    save: (key, label, value) => editor.save(findSetting(editor.groups, key) ?? switchOf(key, label, config[key]), value),
    refresh: refreshSettings,
  }
}
