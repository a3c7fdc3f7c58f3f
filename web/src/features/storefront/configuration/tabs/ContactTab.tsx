import { TextField } from '../../../../kit/Field.tsx'
import { orNull } from '../configDocument.ts'
import { Group, SaveButton } from '../formParts.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'
import { useTabFields } from './useTabFields.ts'

const Fields = [
  ['address', 'Address', 'text'],
  ['contactEmail', 'Contact e-mail', 'email'],
  ['website', 'Website', 'url'],
  ['phone', 'Phone', 'tel'],
  ['whatsAppPhone', 'WhatsApp number', 'tel'],
  ['twitter', 'X (Twitter)', 'text'],
  ['facebook', 'Facebook', 'text'],
  ['instagram', 'Instagram', 'text'],
] as const

export function ContactTab({ document, save, saving }: StorefrontTabProps) {
  const { fields, set } = useTabFields(document, Fields.map(([key]) => key))
  const saved = () => Object.fromEntries(Fields.map(([key]) => [key, orNull(fields[key])]))
  return (
    <div className="sf-tab">
      <Group title="How customers reach you">
        <div className="sf-grid">
          {Fields.map(([key, label, type]) => <TextField key={key} label={label} type={type} value={fields[key] ?? ''} onChange={(event) => { set(key, event.target.value) }} />)}
        </div>
      </Group>
      <SaveButton busy={saving} onClick={() => void save(saved(), 'Contact details saved')} />
    </div>
  )
}
