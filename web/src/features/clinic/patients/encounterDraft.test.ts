import { describe, expect, it } from 'vitest'
import { encounterOf, newEncounterDraft } from './encounterDraft.ts'

describe('a new encounter', () => {
  it('starts now by default, a general visit', () => {
    expect(newEncounterDraft(new Date(2026, 11, 16, 14, 5, 30))).toEqual({ consultationType: '0', startDate: '2026-12-16T14:05', description: '' })
  })

  it('is sent with the patient, the visit type, the start to the second and the trimmed description', () => {
    expect(encounterOf(9, { consultationType: '2', startDate: '2026-12-16T14:05', description: ' Antenatal check ' })).toEqual({
      patientId: 9,
      consultationType: 2,
      startDate: '2026-12-16T14:05:00',
      description: 'Antenatal check',
    })
  })

  it.each([
    { case: 'no start', draft: { consultationType: '0', startDate: '', description: '' } },
    { case: 'no visit type', draft: { consultationType: '', startDate: '2026-12-16T14:05', description: '' } },
    { case: 'a description over 350 characters', draft: { consultationType: '0', startDate: '2026-12-16T14:05', description: 'x'.repeat(351) } },
  ])('is refused with $case', ({ draft }) => {
    expect(encounterOf(9, draft)).toBeNull()
  })
})
