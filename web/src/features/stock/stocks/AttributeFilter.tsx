import { Button } from '../../../kit/Button.tsx'
import { DataPage } from '../../../kit/dataPage/index.ts'
import type { TagChoices } from '../../../shared/customTags/tagChoices.ts'
import { toggledItem } from './attributeChoices.ts'

interface Props {
  choices: TagChoices
  chosen: readonly number[]
  onChange: (chosen: number[]) => void
}

const AttributesFailedText = 'Unable to load the attributes.'

// The "Attribute" filter: the items of every attribute to tick; a product
// passes when it carries any of the ticked items.
export function AttributeFilter({ choices, chosen, onChange }: Props) {
  if (choices.isLoading) return <p className="muted stock-attributes">Loading attributes…</p>
  if (choices.isError) {
    return (
      <div className="stock-attributes" role="alert">
        <span>{AttributesFailedText}</span>
        <Button size="sm" onClick={choices.retry}>Try again</Button>
      </div>
    )
  }
  return (
    <>
      {choices.tags.map((tag) => (
        <DataPage.FilterChoices
          key={tag.id}
          label={<>Attribute: <bdi>{tag.description}</bdi></>}
          options={tag.items.map((item) => ({ id: item.id, name: item.description }))}
          chosen={chosen}
          onToggle={(id) => { onChange(toggledItem(chosen, id)) }}
        />
      ))}
    </>
  )
}
