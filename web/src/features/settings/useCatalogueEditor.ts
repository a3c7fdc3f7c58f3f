import { createContext, useContext, useMemo, useRef, useState } from 'react'
import { showToast } from '../../kit/toastStore.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { catalogueGroups, currentOfflineSalesMode, OfflineSalesModes, type CatalogueGroup, type CatalogueSetting } from './catalogueModel.ts'
import { ChecklistKey, differsFromStored, shownValue, storedValue, type ShownValue } from './catalogueValues.ts'

export interface CatalogueEditor {
  groups: CatalogueGroup[]
  shown: (setting: CatalogueSetting) => ShownValue
  isSaving: (key: string) => boolean
  anySaving: boolean
  // Changes what a field shows without saving it (a text being typed).
  edit: (setting: CatalogueSetting, shown: ShownValue) => void
  save: (setting: CatalogueSetting, shown: ShownValue, message?: string) => Promise<void>
  // Saves a typed field when it differs from the stored value.
  commit: (setting: CatalogueSetting) => Promise<void>
  checklistEdited: boolean
  offlineMode: number
  offlineModeSaving: boolean
  setOfflineMode: (mode: number) => Promise<void>
}

const without = <T,>(map: ReadonlyMap<string, T>, key: string): Map<string, T> => {
  const next = new Map(map)
  next.delete(key)
  return next
}

// The catalogue as the page edits it: every change is written at once, and a
// failed write shows the stored value again.
export function useCatalogueEditorState(): CatalogueEditor {
  const { apiSettings, refreshSettings } = useSettings()
  const groups = useMemo(() => catalogueGroups(apiSettings), [apiSettings])
  const [edits, setEdits] = useState<ReadonlyMap<string, ShownValue>>(new Map())
  const [saving, setSaving] = useState<ReadonlySet<string>>(new Set())
  const [modeShown, setModeShown] = useState<number | null>(null)
  // A field left while its write runs (it is disabled meanwhile) sends nothing more.
  const inFlight = useRef(new Set<string>())

  const stored = (setting: CatalogueSetting): ShownValue => shownValue(setting, setting.value)
  const shown = (setting: CatalogueSetting): ShownValue => (edits.has(setting.key) ? (edits.get(setting.key) as ShownValue) : stored(setting))
  const edit = (setting: CatalogueSetting, value: ShownValue): void => {
    setEdits((current) => new Map(current).set(setting.key, value))
  }
  const forget = (key: string): void => {
    setEdits((current) => without(current, key))
  }

  const save = async (setting: CatalogueSetting, value: ShownValue, message?: string): Promise<void> => {
    const { key, label } = setting
    if (inFlight.current.has(key)) return
    inFlight.current.add(key)
    edit(setting, value)
    setSaving((current) => new Set(current).add(key))
    try {
      await SettingsService.updateConfigValues({ [key]: storedValue(setting, value) })
      await refreshSettings()
      forget(key)
      showToast(message ?? `${label} updated`, 'success')
    } catch (error) {
      console.error(`Failed to update ${key}:`, error)
      if (key !== ChecklistKey) forget(key)
      showToast(`Failed to save ${label}`, 'error')
    } finally {
      inFlight.current.delete(key)
      setSaving((current) => {
        const next = new Set(current)
        next.delete(key)
        return next
      })
    }
  }

  const commit = async (setting: CatalogueSetting): Promise<void> => {
    if (inFlight.current.has(setting.key)) return
    const value = shown(setting)
    if (!differsFromStored(setting, value, setting.value)) {
      forget(setting.key)
      return
    }
    if ((setting.type === 'number' || setting.type === 'decimal') && String(value).trim() === '') {
      forget(setting.key)
      showToast(`${setting.label} requires a value`, 'warning')
      return
    }
    await save(setting, value)
  }

  const checklist = groups.flatMap((group) => group.settings).find((setting) => setting.key === ChecklistKey)
  const checklistEdited = checklist !== undefined && edits.has(ChecklistKey) && shown(checklist) !== stored(checklist)

  const offlineMode = modeShown ?? currentOfflineSalesMode(apiSettings)
  const setOfflineMode = async (mode: number): Promise<void> => {
    setModeShown(mode)
    try {
      await SettingsService.updateOfflineSalesMode(mode)
      await refreshSettings()
      const label = OfflineSalesModes.find((candidate) => candidate.value === mode)?.label ?? String(mode)
      showToast(`Offline sales mode updated to ${label}`, 'success')
    } catch (error) {
      console.error('Failed to update offline sales mode:', error)
      showToast('Failed to save offline sales mode', 'error')
    } finally {
      setModeShown(null)
    }
  }

  return {
    groups,
    shown,
    isSaving: (key) => saving.has(key),
    anySaving: saving.size > 0 || modeShown !== null,
    edit,
    save,
    commit,
    checklistEdited,
    offlineMode,
    offlineModeSaving: modeShown !== null,
    setOfflineMode,
  }
}

export const CatalogueEditorContext = createContext<CatalogueEditor | null>(null)

export function useCatalogueEditor(): CatalogueEditor {
  const editor = useContext(CatalogueEditorContext)
  if (!editor) throw new Error('useCatalogueEditor must be used within the settings page')
  return editor
}
