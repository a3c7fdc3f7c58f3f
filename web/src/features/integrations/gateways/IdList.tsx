import { useId, useState } from 'react'
import { X } from 'lucide-react'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { TextArea } from '../../../kit/Field.tsx'
import { addIds } from './gatewayModel.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

interface IdListProps {
  label: string
  ids: readonly string[]
  disabled: boolean
  onChange: (ids: string[]) => void
}

// A list of IDs: one typed, or a pasted list split at commas and line breaks.
export function IdList({ label, ids, disabled, onChange }: IdListProps) {
  const [text, setText] = useState('')
  const id = useId()
  const add = (): void => {
    onChange(addIds(ids, text))
    setText('')
  }
  return (
    <div className="gateway-ids">
      <label className="kit-field__label" htmlFor={id}>
        {label}
      </label>
      {ids.length > 0 && (
        <ul className="gateway-ids__list" aria-label={`${label} listed`}>
          {ids.map((held) => (
            <li key={held}>
              <code>{held}</code>
              <IconButton size="sm" label={`Remove ${isolatedText(held)}`} icon={<X size={12} aria-hidden />} disabled={disabled} onClick={() => { onChange(ids.filter((one) => one !== held)) }} />
            </li>
          ))}
        </ul>
      )}
      <div className="gateway-ids__add">
        <TextArea id={id} rows={2} value={text} disabled={disabled} placeholder="One ID, or a list separated by commas or lines" onChange={(event) => { setText(event.target.value) }} />
        <Button size="sm" disabled={disabled || text.trim() === ''} onClick={add}>
          Add
        </Button>
      </div>
    </div>
  )
}
