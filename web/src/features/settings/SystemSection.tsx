import { Card } from '../../kit/Card.tsx'
import { useSettings } from '../../platform/settings/useSettings.ts'

export function SystemSection() {
  const { apiSettings } = useSettings()
  const version = typeof apiSettings?.version === 'string' && apiSettings.version !== '' ? apiSettings.version : '2.1.0'
  return (
    <Card title="System Information">
      <dl className="settings-facts">
        {(
          [
            ['Version', version],
            ['Environment', 'production'],
            ['Settings Groups', String(apiSettings?.settingGroups?.length ?? 0)],
            ['Config Flags', String(Object.keys(apiSettings?.config ?? {}).length)],
          ] as const
        ).map(([term, value]) => (
          <div key={term}>
            <dt>{term}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
    </Card>
  )
}
