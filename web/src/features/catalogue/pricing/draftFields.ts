// The value and change handler of each typed field of a dialog's draft, the
// draft's own rules deciding what a keystroke changes.
export function draftFields<Draft, Field extends keyof Draft>(draft: Draft, setDraft: (next: Draft) => void, edit: (draft: Draft, field: Field, typed: string) => Draft) {
  return (field: Field) => ({
    value: String(draft[field]),
    onChange: (event: { target: { value: string } }) => {
      setDraft(edit(draft, field, event.target.value))
    },
  })
}
