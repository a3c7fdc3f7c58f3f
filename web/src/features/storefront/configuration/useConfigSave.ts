import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { withFields, type BrisklaneConfig } from './configDocument.ts'
import { ConfigDocumentKey } from './configurationQueries.ts'
import { ConfigurationService } from './configurationService.ts'

// A tab's save: its fields merged into the document the page holds (as loaded,
// or as last saved), the whole document sent, and the merged one kept.
export function useConfigSave(loaded: BrisklaneConfig) {
  const client = useQueryClient()
  const [saving, setSaving] = useState(false)
  const save = async (fields: Partial<BrisklaneConfig>, success: string): Promise<boolean> => {
    if (saving) return false
    const merged = withFields(client.getQueryData<BrisklaneConfig>(ConfigDocumentKey) ?? loaded, fields)
    setSaving(true)
    try {
      await ConfigurationService.saveConfig(merged)
      client.setQueryData(ConfigDocumentKey, merged)
      showToast(success, 'success')
      return true
    } catch (error) {
      showToast(describeError(error, 'The settings could not be saved.'), 'error')
      return false
    } finally {
      setSaving(false)
    }
  }
  return { save, saving }
}
