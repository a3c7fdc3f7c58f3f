import { useState, type ReactNode } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { AutoPosting } from './AutoPosting.tsx'
import { Gateways, type GatewayId } from './gatewayModel.ts'
import { GatewayPanel } from './GatewayPanel.tsx'
import { useGatewaySettings, useReloadGatewaySettings } from './gatewayQueries.ts'

// The Payment area: the gateways first, the catalogue's payment connections folded under them.
export function PaymentArea({ title, description, connections }: { title: string; description: string; connections: ReactNode }) {
  const load = useGatewaySettings()
  const reload = useReloadGatewaySettings()
  const [tab, setTab] = useState<GatewayId>('moniepoint')
  const settings = load.data
  return (
    <section className="integrations-area" aria-labelledby="integrations-payment">
      <header className="integrations-area__head">
        <div>
          <h2 id="integrations-payment">{title}</h2>
          <p className="integrations-note">{description}</p>
        </div>
      </header>
      <section className="gateway-area" aria-labelledby="gateways-heading">
        <h3 id="gateways-heading">Service Bus payment gateways</h3>
        {load.isPending ? (
          <LoadingSpinner />
        ) : !settings ? (
          <StateMessage kind="failed" title="Could not load payment settings." action={<Button onClick={() => void load.refetch()}>Retry</Button>}>
            {describeError(load.error, 'Check the connection, then try again.')}
          </StateMessage>
        ) : (
          <>
            <Tabs value={tab} onChange={setTab} label="Payment gateways" items={Gateways.map((gateway) => ({ value: gateway.id, label: gateway.name }))}>
              {Gateways.map((gateway) => (
                <TabPanel key={gateway.id} value={gateway.id}>
                  <GatewayPanel gateway={gateway} settings={settings} reload={reload} />
                </TabPanel>
              ))}
            </Tabs>
            <AutoPosting enabled={settings.autoPaymentsEnabled} reload={reload} />
          </>
        )}
      </section>
      <details className="gateway-others">
        <summary>Other payment connections</summary>
        {connections}
      </details>
    </section>
  )
}
