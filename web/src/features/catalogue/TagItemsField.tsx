import type { TagWithItems } from './tagRecords.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

// The items of one attribute to choose from; a single-select attribute keeps
// at most one of its items.
export function TagItemsField({ tag, chosen, onChange }: { tag: TagWithItems; chosen: readonly number[]; onChange: (chosen: number[]) => void }) {
  const toggle = (id: number) => {
    if (chosen.includes(id)) onChange(chosen.filter((entry) => entry !== id))
    else onChange(tag.multi ? [...chosen, id] : [id])
  }
  return (
    <fieldset className="catalogue-tag-field">
      <legend>{tag.description}</legend>
      <div className="catalogue-choices">
        {tag.items.map((item) => (
          <Checkbox key={item.id} checked={chosen.includes(item.id)} onChange={() => { toggle(item.id) }} label={item.description} />
        ))}
      </div>
    </fieldset>
  )
}
