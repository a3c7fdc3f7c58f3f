import { plural } from '../../shared/format/formatters.ts'
import type { SettingFlag } from './productService.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

export const SettingChoices: readonly { key: SettingFlag; label: string }[] = [
  { key: 'taxable', label: 'Taxable' },
  { key: 'watched', label: 'Watched' },
  { key: 'online', label: 'Online' },
  { key: 'allowFractions', label: 'Allow Fractions' },
  { key: 'rawMaterial', label: 'Raw Material' },
  { key: 'produce', label: 'Produce' },
]

export type SettingChoice = 'on' | 'unchanged' | 'off'

// How a bulk write's outcome is told: its success text and the words for a
// refusal the service does not explain.
export interface BulkTexts {
  success: (result: number | null) => string
  failure: string
}

// Only the flags not left on "No Change" are sent.
export const chosenFlags = (choices: Partial<Record<SettingFlag, SettingChoice>>): Partial<Record<SettingFlag, boolean>> =>
  Object.fromEntries(
    SettingChoices.flatMap(({ key }) => {
      const choice = choices[key]
      return choice === 'on' || choice === 'off' ? [[key, choice === 'on']] : []
    }),
  )

export const settingsUpdatedText = (affected: number | null, sent: number, flags: Partial<Record<SettingFlag, boolean>>): string => {
  const count = affected ?? sent
  const listed = Object.entries(flags)
    .map(([key, on]) => `${key} ${on ? 'ON' : 'OFF'}`)
    .join(', ')
  return `Settings updated on ${plural(count, 'product')} (${listed}).`
}

export const SettingsFailedText = 'Settings update failed — please try again.'
export const MergeFailedText = 'Merge failed — please try again.'

export function mergedText(sources: readonly { description: string }[], target: { description: string }, stockTransferred: number | null): string {
  const source = sources.length === 1 ? `"${isolatedText(sources[0].description)}"` : `${String(sources.length)} products`
  const units = stockTransferred ?? 0
  return `${source} merged into "${isolatedText(target.description)}" — ${String(units)} unit${units === 1 ? '' : 's'} transferred.`
}

export const bulkDeleteQuestion = (count: number): string =>
  `Are you sure you want to delete ${plural(count, 'product')}? This will deactivate them — they can be restored later from the Inactive tab.`

export const selectedText = (count: number): string => `${plural(count, 'product')} selected`
