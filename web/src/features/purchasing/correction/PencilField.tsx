import { useId, useState, type ReactNode } from 'react'
import { Check, Pencil, X } from 'lucide-react'
import { IconButton } from '../../../kit/Button.tsx'

export interface EditorProps {
  id: string
  label: string
  value: string
  onChange: (value: string) => void
}

interface Props {
  label: string
  shown: ReactNode
  // The value the editor opens with.
  value: string
  disabled?: boolean
  editor: (props: EditorProps) => ReactNode
  onConfirm: (value: string) => void
}

// A value with its pencil: the pencil opens an editor that is confirmed or cancelled.
export function PencilField({ label, shown, value, disabled = false, editor, onConfirm }: Props) {
  const id = useId()
  const [draft, setDraft] = useState<string | null>(null)
  if (draft === null)
    return (
      <span className="supply-correction__value">
        <span>{shown}</span>
        {!disabled && <IconButton size="sm" label={`Correct ${label}`} icon={<Pencil aria-hidden="true" size={14} />} onClick={() => { setDraft(value) }} />}
      </span>
    )
  return (
    <span className="supply-correction__editor">
      {editor({ id, label, value: draft, onChange: setDraft })}
      <IconButton
        size="sm"
        label={`Confirm ${label}`}
        icon={<Check aria-hidden="true" size={14} />}
        onClick={() => {
          onConfirm(draft)
          setDraft(null)
        }}
      />
      <IconButton size="sm" label={`Cancel ${label}`} icon={<X aria-hidden="true" size={14} />} onClick={() => { setDraft(null) }} />
    </span>
  )
}
