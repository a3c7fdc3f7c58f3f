import { ChoiceField, Group, SaveButton, Toggle } from '../formParts.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'
import { useTabFields } from './useTabFields.ts'

const Switches = [
  ['httpsEnabled', 'Secure connection (HTTPS)'],
  ['requireRegistration', 'Require registration to shop'],
  ['disableAccountCreation', 'Disable account creation'],
  ['allowGuestCheckout', 'Allow guest checkout'],
  ['enableEmailVerification', 'Require e-mail verification'],
  ['hideProductStock', 'Hide product stock levels'],
  ['allowOverselling', 'Allow overselling'],
  ['hideOutOfStock', 'Hide out-of-stock products'],
  ['showProductGroups', 'Show product groups'],
] as const

export function SiteTab({ document, save, saving }: StorefrontTabProps) {
  const { fields, set } = useTabFields(document, [...Switches.map(([key]) => key), 'outletSelectionMode'])
  return (
    <div className="sf-tab">
      <Group title="Site behaviour">
        {Switches.map(([key, label]) => <Toggle key={key} label={label} checked={fields[key]} onChange={(next) => { set(key, next) }} />)}
        <Toggle label="Product reviews (coming soon)" checked={false} disabled onChange={() => undefined} />
      </Group>
      <Group title="Outlets">
        <ChoiceField
          label="Outlet selection"
          value={fields.outletSelectionMode}
          onChange={(next) => { set('outletSelectionMode', next) }}
          options={[{ value: 'all', label: 'Customers browse every outlet' }, { value: 'required', label: 'Customers choose an outlet before browsing' }]}
        />
      </Group>
      <SaveButton busy={saving} onClick={() => void save(fields, 'Site settings saved')} />
    </div>
  )
}
