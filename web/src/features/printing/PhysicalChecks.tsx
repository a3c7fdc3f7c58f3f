import type { PhysicalCheck } from '../../shared/printing/printerChecks.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

interface Props {
  name: string
  checks: readonly PhysicalCheck[]
  ticked: Readonly<Partial<Record<string, boolean>>>
  onTick: (id: string, value: boolean) => void
}

export function PhysicalChecks({ name, checks, ticked, onTick }: Props) {
  return (
    <ul className="printer-checks">
      {checks.map((check) => (
        <li key={check.id}>
          <Checkbox
            label={check.text}
            name={`${name}-${check.id}`}
            checked={ticked[check.id] === true}
            onChange={(event) => {
              onTick(check.id, event.target.checked)
            }}
          />
        </li>
      ))}
    </ul>
  )
}
