// A clinical note as typed: its text split at line feeds into 1 to 100 lines
// of at most 2,000 characters each.

export const NoteLinesText = 'Enter 1–100 note lines, each no more than 2000 characters.'

export const NoteCategories: readonly { id: number; label: string }[] = [
  { id: 0, label: 'Allergies' },
  { id: 2, label: 'Clinical findings' },
  { id: 3, label: 'Complaint' },
  { id: 4, label: 'Compliance assessment' },
  { id: 6, label: 'Diagnosis' },
  { id: 7, label: 'Dietary information' },
  { id: 8, label: 'Documents (text references only)' },
  { id: 9, label: 'Family history' },
  { id: 11, label: 'Medical condition' },
  { id: 12, label: 'Medical history' },
  { id: 14, label: 'Para-clinical findings' },
  { id: 15, label: 'Physical examination' },
  { id: 16, label: 'Reactions' },
  { id: 17, label: 'Recommendation' },
  { id: 18, label: 'Social history' },
  { id: 20, label: 'Surgical history' },
  { id: 21, label: 'System review' },
  { id: 22, label: 'Treatment plan' },
]

export const DefaultNoteCategory = 2

export const noteCategoryName = (id: number): string => NoteCategories.find((category) => category.id === id)?.label ?? 'Legacy category'

export function noteLinesOf(text: string): string[] | null {
  const lines = text.split('\n')
  if (text.trim() === '' || lines.length > 100 || lines.some((line) => line.length > 2000)) return null
  return lines
}
