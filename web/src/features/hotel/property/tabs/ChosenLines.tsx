import { Button } from '../../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../../kit/Field.tsx'

interface Props {
  legend: string
  note?: string
  // One number per line, named by its record.
  lines: readonly { id: number; label: string; value: number }[]
  min: number
  step: number
  onValue: (id: number, value: number) => void
  onRemove: (id: number) => void
  addLabel: string
  placeholder: string
  // The records not listed yet.
  choices: readonly { id: number; name: string }[]
  allAddedText: string
  onAdd: (id: number) => void
}

// Lines of a record chosen from a list, each once, with a figure per line.
export function ChosenLines({ legend, note, lines, min, step, onValue, onRemove, addLabel, placeholder, choices, allAddedText, onAdd }: Props) {
  return (
    <fieldset className="hotel-lines">
      <legend>{legend}</legend>
      {note && <p className="hotel-note">{note}</p>}
      {lines.map((line) => (
        <div key={line.id} className="hotel-actions">
          <TextField label={line.label} type="number" min={min} step={step} value={line.value} onChange={(event) => { onValue(line.id, Number(event.target.value)) }} />
          <Button size="sm" onClick={() => { onRemove(line.id) }}>
            Remove
          </Button>
        </div>
      ))}
      <Field label={addLabel} help={choices.length === 0 ? allAddedText : undefined}>
        {({ id, describedBy }) => (
          <Select id={id} aria-describedby={describedBy} value="" disabled={choices.length === 0} onChange={(event) => { onAdd(Number(event.target.value)) }}>
            <option value="">{placeholder}</option>
            {choices.map((choice) => (
              <option key={choice.id} value={String(choice.id)}>
                {choice.name}
              </option>
            ))}
          </Select>
        )}
      </Field>
    </fieldset>
  )
}
