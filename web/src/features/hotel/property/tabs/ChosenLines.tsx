import { useState } from 'react'
import { Button } from '../../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../../kit/Field.tsx'
import { SearchBar } from '../../../../kit/SearchBar.tsx'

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
  // A long list is searched by name and only its first matches are offered.
  search?: { placeholder: string; limit: number }
}

function offered(choices: Props['choices'], query: string, limit: number): Props['choices'] {
  const needle = query.trim().toLowerCase()
  return (needle === '' ? choices : choices.filter((choice) => choice.name.toLowerCase().includes(needle))).slice(0, limit)
}

// Lines of a record chosen from a list, each once, with a figure per line.
export function ChosenLines({ legend, note, lines, min, step, onValue, onRemove, addLabel, placeholder, choices, allAddedText, onAdd, search }: Props) {
  const [query, setQuery] = useState('')
  const shown = search ? offered(choices, query, search.limit) : choices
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
      {search && choices.length > 0 && <SearchBar value={query} onChange={setQuery} placeholder={search.placeholder} size="small" />}
      <Field label={addLabel} help={choices.length === 0 ? allAddedText : undefined}>
        {({ id, describedBy }) => (
          <Select id={id} aria-describedby={describedBy} value="" disabled={choices.length === 0} onChange={(event) => { onAdd(Number(event.target.value)) }}>
            <option value="">{placeholder}</option>
            {shown.map((choice) => (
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
