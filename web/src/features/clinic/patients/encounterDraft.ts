import { localMoment } from '../clinicDays.ts'
import type { EncounterBody } from '../clinicService.ts'

// A new encounter as typed: its start defaults to now.

export interface EncounterDraft {
  consultationType: string
  startDate: string
  description: string
}

export const EncounterNeedsText = 'Enter a visit type, a start date and time, and a description of at most 350 characters.'

export const newEncounterDraft = (now: Date = new Date()): EncounterDraft => ({ consultationType: '0', startDate: localMoment(now).slice(0, 16), description: '' })

export const draftOfEncounter = (body: EncounterBody): EncounterDraft => ({ consultationType: String(body.consultationType), startDate: body.startDate.slice(0, 16), description: body.description })

export function encounterOf(patientId: number, draft: EncounterDraft): EncounterBody | null {
  const description = draft.description.trim()
  if (!/^\d+$/.test(draft.consultationType) || !/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}$/.test(draft.startDate) || description.length > 350) return null
  return { patientId, consultationType: Number(draft.consultationType), startDate: `${draft.startDate}:00`, description }
}
