import type { LabReference, LabResult, LabResultItem } from './laboratoryReaders.ts'
import type { ResultBody } from './laboratoryService.ts'

// The result as it is being typed: its header and one row per reference.
export interface ResultDraft {
  labNo: string
  request: string
  sample: string
  details: string
  items: LabResultItem[]
}

export const Limits = { labNo: 20, request: 150, sample: 50, details: 10_000, items: 200 } as const

export const ResultNeedsText = 'Enter a laboratory number, request and sample, and a value in each of 1–200 result rows.'
export const ConfirmCompletionText = 'Confirm the patient, sample and every result value. Completion locks this result against further editing.'

// A result the service has not written yet starts empty, named after its test.
export function draftOf(result: LabResult | null, test: string): ResultDraft {
  if (result === null) return { labNo: '', request: test.slice(0, Limits.request), sample: '', details: '', items: [] }
  return { labNo: result.labNo, request: result.request, sample: result.sample, details: result.details, items: result.items }
}

// One row per reference: a reference already on the result is not added again.
export function withReference(draft: ResultDraft, reference: LabReference): ResultDraft {
  if (draft.items.some((item) => item.referenceId === reference.id) || draft.items.length >= Limits.items) return draft
  const row = { referenceId: reference.id, description: reference.description, minValue: reference.minValue, maxValue: reference.maxValue, value: '' }
  return { ...draft, items: [...draft.items, row] }
}

const filled = (value: string, limit: number) => value.trim() !== '' && value.length <= limit

// The body to save, or null while something the result needs is missing.
export function resultBody(draft: ResultDraft, completed: boolean): ResultBody | null {
  const valid =
    filled(draft.labNo, Limits.labNo) &&
    filled(draft.request, Limits.request) &&
    filled(draft.sample, Limits.sample) &&
    draft.details.length <= Limits.details &&
    draft.items.length >= 1 &&
    draft.items.length <= Limits.items &&
    draft.items.every((item) => item.value.trim() !== '')
  if (!valid) return null
  return {
    labNo: draft.labNo.trim(),
    request: draft.request.trim(),
    sample: draft.sample.trim(),
    details: draft.details,
    completed,
    items: draft.items.map((item) => ({ referenceId: item.referenceId, value: item.value.trim() })),
  }
}
