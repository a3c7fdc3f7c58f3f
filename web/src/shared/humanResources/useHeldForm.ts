import { useState } from 'react'

export interface HeldForm<Form> {
  form: Form
  // Sending, or sent without an answer: the fields may not change.
  locked: boolean
  set: (patch: Partial<Form>) => void
}

// What a dialog's fields show: while its write holds a body, exactly that body
// (also when the dialog is opened again, so the user sees what Retry sends);
// otherwise what was typed, fresh at each opening, so "Start again" after a
// reopening gives an empty form.
export function useHeldForm<Form extends object, Body>(write: { body: Body | null; locked: boolean }, initial: Form | (() => Form), formOf: (body: Body) => Form): HeldForm<Form> {
  const [typed, setTyped] = useState<Form>(initial)
  const { body, locked } = write
  return {
    form: body === null ? typed : formOf(body),
    locked,
    set: (patch) => {
      if (!locked) setTyped((current) => ({ ...current, ...patch }))
    },
  }
}

// The form of a body whose every field is one of its members as typed.
export const textsOf = <Body extends object>(body: Body): { [Member in keyof Body]: string } =>
  Object.fromEntries(Object.entries(body).map(([member, value]) => [member, String(value)])) as { [Member in keyof Body]: string }
