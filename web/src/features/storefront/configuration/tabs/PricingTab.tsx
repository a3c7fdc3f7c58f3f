import { ChoiceField, Group, SaveButton, Toggle } from '../formParts.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'
import { useTabFields } from './useTabFields.ts'

const Profiles = [{ value: 'Retail Price', label: 'Retail Price' }, { value: 'Wholesale Price', label: 'Wholesale Price' }, { value: 'VIP Price', label: 'VIP Price' }] as const

export function PricingTab({ document, save, saving }: StorefrontTabProps) {
  const { fields, set } = useTabFields(document, ['pricingMode', 'priceDisplayMode', 'primaryPriceProfile', 'secondaryPriceProfile', 'secondaryPricingEnabled'])
  return (
    <div className="sf-tab">
      <Group title="Prices shown">
        <ChoiceField
          label="Price across outlets"
          value={fields.pricingMode}
          onChange={(next) => { set('pricingMode', next) }}
          options={[{ value: 'minimum', label: 'Lowest price' }, { value: 'maximum', label: 'Highest price' }, { value: 'average', label: 'Average price' }]}
        />
        <ChoiceField
          label="Who sees prices"
          value={fields.priceDisplayMode}
          onChange={(next) => { set('priceDisplayMode', next) }}
          options={[{ value: 'everyone', label: 'Everyone' }, { value: 'members', label: 'Signed-in members only' }, { value: 'hidden', label: 'Nobody (prices hidden)' }]}
        />
        <ChoiceField label="Primary price profile" value={fields.primaryPriceProfile} options={Profiles} onChange={(next) => { set('primaryPriceProfile', next) }} />
      </Group>
      <Group title="Secondary price">
        <Toggle label="Show a secondary price" help="The primary price is shown struck through next to the secondary price." checked={fields.secondaryPricingEnabled} onChange={(next) => { set('secondaryPricingEnabled', next) }} />
        {fields.secondaryPricingEnabled && <ChoiceField label="Secondary price profile" value={fields.secondaryPriceProfile} options={Profiles} onChange={(next) => { set('secondaryPriceProfile', next) }} />}
      </Group>
      <SaveButton busy={saving} onClick={() => void save(fields, 'Pricing settings saved')} />
    </div>
  )
}
