import type { LabReference } from './laboratoryReaders.ts'
import type { ReferenceDraft } from './laboratoryService.ts'

export const ReferenceLimit = 50
export const ReferenceNeedsText = 'Enter a description of at most 50 characters; each range value holds at most 50 characters.'

export const emptyReference = (): ReferenceDraft => ({ description: '', minValue: '', maxValue: '' })

export const draftOfReference = (reference: LabReference): ReferenceDraft => ({ ...reference })

// The reference to send, or null while it is not valid. A range is kept as typed: text or numbers.
export function referenceOf(draft: ReferenceDraft): ReferenceDraft | null {
  const description = draft.description.trim()
  if (description === '' || [description, draft.minValue, draft.maxValue].some((value) => value.length > ReferenceLimit)) return null
  return { ...draft, description }
}
