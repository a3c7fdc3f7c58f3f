import { TextField } from '../../../../kit/Field.tsx'
import { Group, SaveButton } from '../formParts.tsx'
import { ImageUpload } from '../ImageUpload.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'
import { useTabFields } from './useTabFields.ts'

const colour = /^#[0-9a-f]{6}$/i

export function BrandingTab({ document, save, saving }: StorefrontTabProps) {
  const { fields, set } = useTabFields(document, ['logoUrl', 'primaryColor', 'secondaryColor'])
  const colours = [['primaryColor', 'Primary colour'], ['secondaryColor', 'Secondary colour']] as const
  return (
    <div className="sf-tab">
      <Group title="Logo">
        <ImageUpload label="Storefront logo" assetType="logo" url={fields.logoUrl} onChange={(url) => { set('logoUrl', url) }} />
      </Group>
      <Group title="Colours">
        <div className="sf-grid">
          {colours.map(([key, label]) => (
            <div key={key} className="sf-colour">
              <TextField label={label} value={fields[key]} onChange={(event) => { set(key, event.target.value) }} error={colour.test(fields[key]) ? undefined : 'Use a colour such as #005daa.'} />
              <input type="color" aria-label={`${label} picker`} value={colour.test(fields[key]) ? fields[key] : '#000000'} onChange={(event) => { set(key, event.target.value) }} />
            </div>
          ))}
        </div>
      </Group>
      <SaveButton busy={saving} disabled={!colour.test(fields.primaryColor) || !colour.test(fields.secondaryColor)} onClick={() => void save(fields, 'Branding saved')} />
    </div>
  )
}
