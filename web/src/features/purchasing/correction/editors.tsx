import { Input, Select } from '../../../kit/Field.tsx'
import type { EditorProps } from './PencilField.tsx'

// The editors a pencil opens: a typed figure, a date, a text, a choice.

export const figureEditor = ({ id, label, value, onChange }: EditorProps) => (
  <Input id={id} aria-label={label} inputMode="decimal" value={value} onChange={(event) => { onChange(event.target.value) }} autoFocus />
)

export const dateEditor = ({ id, label, value, onChange }: EditorProps) => (
  <Input id={id} aria-label={label} type="date" value={value} onChange={(event) => { onChange(event.target.value) }} autoFocus />
)

export const textEditor = ({ id, label, value, onChange }: EditorProps) => (
  <Input id={id} aria-label={label} value={value} onChange={(event) => { onChange(event.target.value) }} autoFocus />
)

export const choiceEditor =
  (choices: readonly { id: number; name: string }[]) =>
  ({ id, label, value, onChange }: EditorProps) => (
    <Select id={id} aria-label={label} value={value} onChange={(event) => { onChange(event.target.value) }} autoFocus>
      {choices.map((choice) => (
        <option key={choice.id} value={String(choice.id)}>
          {choice.name}
        </option>
      ))}
    </Select>
  )
