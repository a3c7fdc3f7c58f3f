import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { customPeriod, periodLabel, presetPeriod, PresetPeriods, utcDate, type PeriodChoice } from './periods.ts'

interface Props {
  period: PeriodChoice
  onChange: (period: PeriodChoice) => void
}

// The presets and the two dates of a period on the UTC calendar.
export function PeriodBar({ period, onChange }: Props) {
  const [today] = useState(() => utcDate(Date.now()))
  return (
    <div className="desk-period" role="group" aria-label="Period">
      {PresetPeriods.map((days) => (
        <Button key={days} size="sm" variant={period.days === days ? 'primary' : 'secondary'} selected={period.days === days} onClick={() => { onChange(presetPeriod(days)) }}>
          {`${String(days)} days`}
        </Button>
      ))}
      {period.days === null && <span className="desk-period__custom">{periodLabel(period)}</span>}
      <label>
        From
        <input type="date" value={period.from} max={period.to} onChange={(event) => { if (event.target.value) onChange(customPeriod(period, { from: event.target.value })) }} />
      </label>
      <label>
        To
        <input type="date" value={period.to} min={period.from} max={today} onChange={(event) => { if (event.target.value) onChange(customPeriod(period, { to: event.target.value })) }} />
      </label>
    </div>
  )
}
