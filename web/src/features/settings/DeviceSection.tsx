import { useEffect, useState } from 'react'
import { Link } from 'react-router-dom'
import { Card } from '../../kit/Card.tsx'
import { identityHeaders } from '../../platform/api/requestIdentity.ts'
import { get_platform_kind } from '../../platform/runtime/runtime.ts'
import { DeviceService } from '../../platform/storage/deviceService.ts'

interface DeviceFacts {
  deviceId: string
  registered: boolean
  headers: Record<string, string>
}

async function deviceFacts(): Promise<DeviceFacts> {
  const deviceId = await DeviceService.getDeviceId()
  const info = await DeviceService.getDeviceInfo()
  return { deviceId, registered: info !== null, headers: identityHeaders(true) }
}

function Facts({ rows }: { rows: readonly [string, string][] }) {
  return (
    <dl className="settings-facts">
      {rows.map(([term, value]) => (
        <div key={term}>
          <dt>{term}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  )
}

export function DeviceSection() {
  const [facts, setFacts] = useState<DeviceFacts | null>(null)
  useEffect(() => {
    let current = true
    void deviceFacts().then((loaded) => {
      if (current) setFacts(loaded)
    })
    return () => {
      current = false
    }
  }, [])
  if (!facts) return <p role="status">Loading device information...</p>
  const { headers } = facts
  return (
    <>
      <Card title="Device Identity">
        <Facts
          rows={[
            ['Device ID', facts.deviceId],
            ['User Agent', navigator.userAgent],
            ['Platform', get_platform_kind()],
            ['Language', navigator.language],
            ['Registered', facts.registered ? 'Yes' : 'No'],
          ]}
        />
      </Card>
      <Card title="API Headers">
        <Facts rows={Object.entries(headers)} />
      </Card>
      <Card title="API Configuration">
        <Facts
          rows={[
            ['Business ID', headers.BusinessId || 'Not configured'],
            ['Outlet ID', headers.OutletId || 'Not selected'],
            ['Deployment', 'cloud'],
          ]}
        />
        <Link to="/settings/mcp-sales-test">Open sales endpoint tester</Link>
      </Card>
    </>
  )
}
