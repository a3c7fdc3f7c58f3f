import type { GenerationRequest } from './orderSuggestions.ts'

// The generate dialog's choices: which suggestions, over what scope, and for
// sales performance how far ahead and how strictly.

export type GenerationMode = 'space' | 'performance'
export const ReceivingStoreScope = 0
export const WholeBusinessScope = 2
export const ExclusionMultipliers: readonly number[] = [1.5, 2, 3, 4, 5]

export interface GenerationSettings {
  mode: GenerationMode
  scope: number
  horizonDays: string
  validityDays: string
  exclusionMultiplier: number
  applyFactor: boolean
}

export const startSettings = (): GenerationSettings => ({ mode: 'space', scope: ReceivingStoreScope, horizonDays: '30', validityDays: '180', exclusionMultiplier: 1.5, applyFactor: true })

export const DaysText = 'Enter a whole number of days greater than 0.'

const wholeDays = (text: string): number | null => (/^\d+$/.test(text.trim()) && Number(text) > 0 ? Number(text) : null)

export const daysProblem = (text: string): string | null => (wholeDays(text) === null ? DaysText : null)

// Sales performance needs both day counts; stock space needs nothing typed.
export const settingsReady = (settings: GenerationSettings): boolean =>
  settings.mode === 'space' || (daysProblem(settings.horizonDays) === null && daysProblem(settings.validityDays) === null)

export function generationRequest(settings: GenerationSettings, supplierId: number, storeId: number): GenerationRequest {
  return {
    horizonDays: wholeDays(settings.horizonDays) ?? 0,
    validityDays: wholeDays(settings.validityDays) ?? 0,
    exclusionMultiplier: settings.exclusionMultiplier,
    applyFactor: settings.applyFactor,
    scope: settings.scope,
    supplierId,
    storeId,
    filterMode: 'supplier',
  }
}
