import { useState } from 'react'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import type { BusinessInfo } from '../../platform/business/businessRecord.ts'
import { StartFreshButton } from './StartFreshButton.tsx'

export function OutletSelector({ info, busy, onChoose }: { info: BusinessInfo; busy: boolean; onChoose: (id: string) => void }) {
  const [chosen, setChosen] = useState<string | null>(null)
  const outlets = info.outlets ?? []
  return (
    <div className="setup-card">
      <h1>Select Your Outlet</h1>
      <p>Choose which outlet this device should be registered to:</p>
      {outlets.length === 0 ? (
        <div className="empty-state">
          <p>⚠️ No outlets are available for this business.</p>
          <p>Please contact your administrator or try starting fresh.</p>
        </div>
      ) : (
        <ul className="outlet-list">
          {outlets.map((outlet) => (
            <li key={outlet.id}>
              <button
                type="button"
                aria-pressed={chosen === String(outlet.id)}
                onClick={() => {
                  setChosen(String(outlet.id))
                }}
              >
                {outlet.name}
              </button>
            </li>
          ))}
        </ul>
      )}
      <div className="actions">
        <StartFreshButton />
        <LoadingButton
          className="button-primary"
          loading={busy}
          disabled={chosen === null}
          onClick={() => {
            if (chosen !== null) onChoose(chosen)
          }}
        >
          Select Outlet
        </LoadingButton>
      </div>
      <section className="business-information">
        <h2>Business Information</h2>
        <p>
          Business: <span>{info.businessId}</span>
        </p>
        <p>
          Host: <span>{info.hostName}</span>
        </p>
      </section>
    </div>
  )
}
