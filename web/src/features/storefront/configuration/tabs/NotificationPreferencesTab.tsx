import { TextField } from '../../../../kit/Field.tsx'
import { ChoiceField, Group, SaveButton, Toggle } from '../formParts.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'
import { useTabFields } from './useTabFields.ts'

export function NotificationPreferencesTab({ document, save, saving }: StorefrontTabProps) {
  const { fields, set } = useTabFields(document, ['emailNotificationsEnabled', 'smsNotificationsEnabled', 'pushNotificationsEnabled', 'quietHoursFrom', 'quietHoursTo', 'quietWeekend', 'digestFrequency'])
  return (
    <div className="sf-tab">
      <Group title="Channels">
        <Toggle label="Admin Notifications" help="E-mail the business about new storefront orders." checked={fields.emailNotificationsEnabled} onChange={(next) => { set('emailNotificationsEnabled', next) }} />
        <Toggle label="SMS Alerts" checked={fields.smsNotificationsEnabled} onChange={(next) => { set('smsNotificationsEnabled', next) }} />
        <Toggle label="Dashboard Alerts" checked={fields.pushNotificationsEnabled} onChange={(next) => { set('pushNotificationsEnabled', next) }} />
      </Group>
      <Group title="Quiet hours">
        <div className="sf-grid">
          <TextField label="From" type="time" value={fields.quietHoursFrom} onChange={(event) => { set('quietHoursFrom', event.target.value) }} />
          <TextField label="To" type="time" value={fields.quietHoursTo} onChange={(event) => { set('quietHoursTo', event.target.value) }} />
        </div>
        <Toggle label="Weekend Silence" checked={fields.quietWeekend} onChange={(next) => { set('quietWeekend', next) }} />
      </Group>
      <Group title="Digest">
        <ChoiceField
          label="How often"
          value={fields.digestFrequency}
          onChange={(next) => { set('digestFrequency', next) }}
          options={[{ value: 'realtime', label: 'Real time' }, { value: 'hourly', label: 'Hourly' }, { value: 'daily', label: 'Daily Summary — One email at 8:00 AM' }]}
        />
      </Group>
      <SaveButton busy={saving} onClick={() => void save(fields, 'Notification preferences saved')} />
    </div>
  )
}
