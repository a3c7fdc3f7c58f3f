import type { PhysicalCheck } from '../../shared/printing/printerChecks.ts'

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
          <label>
            <input
              type="checkbox"
              name={`${name}-${check.id}`}
              checked={ticked[check.id] === true}
              onChange={(event) => {
                onTick(check.id, event.target.checked)
              }}
            />{' '}
            {check.text}
          </label>
        </li>
      ))}
    </ul>
  )
}
