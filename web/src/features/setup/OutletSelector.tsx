import { useState } from 'react'
import { Store } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { CentredPanel } from '../../kit/CentredPanel.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import type { BusinessInfo } from '../../platform/business/businessRecord.ts'
import { StartFreshButton } from './StartFreshButton.tsx'

export function OutletSelector({ info, busy, onChoose }: { info: BusinessInfo; busy: boolean; onChoose: (id: string) => void }) {
  const [chosen, setChosen] = useState<string | null>(null)
  const outlets = info.outlets ?? []
  return (
    <CentredPanel>
      <h1>Select Your Outlet</h1>
      <p>Choose which outlet this device should be registered to:</p>
      {outlets.length === 0 ? (
        <Alert tone="warning" title="No outlets are available for this business.">
          <p>Please contact your administrator or try starting fresh.</p>
        </Alert>
      ) : (
        <ul className="choice-list" aria-label="Outlets">
          {outlets.map((outlet) => (
            <li key={outlet.id}>
              <Button
                size="lg"
                className="choice-list__choice"
                icon={<Store aria-hidden="true" size={18} />}
                selected={chosen === String(outlet.id)}
                onClick={() => {
                  setChosen(String(outlet.id))
                }}
              >
                {outlet.name}
              </Button>
            </li>
          ))}
        </ul>
      )}
      <div className="actions">
        <StartFreshButton />
        <LoadingButton
          loading={busy}
          disabled={chosen === null}
          onClick={() => {
            if (chosen !== null) onChoose(chosen)
          }}
        >
          Select Outlet
        </LoadingButton>
      </div>
      <section className="facts" aria-labelledby="business-information-title">
        <h2 id="business-information-title">Business Information</h2>
        <dl>
          <dt>Business:</dt>
          <dd>{info.businessId}</dd>
          <dt>Host:</dt>
          <dd>{info.hostName}</dd>
        </dl>
      </section>
    </CentredPanel>
  )
}
