import { Button } from '../../../kit/Button.tsx'
import { plural } from '../../../shared/format/formatters.ts'
import type { PendingChange } from './pendingChanges.ts'

interface Props {
  changes: readonly PendingChange[]
  locked: boolean
  onRevert: (change: PendingChange) => void
}

// What the correction will change, field by field, each with its way back.
export function PendingChangesList({ changes, locked, onRevert }: Props) {
  return (
    <section className="supply-correction__pending" aria-labelledby="pending-changes-title">
      <h3 id="pending-changes-title">
        Pending changes <span className="supply-correction__count">({plural(changes.length, 'change')})</span>
      </h3>
      {changes.length === 0 ? (
        <p>Select a pencil to make a correction.</p>
      ) : (
        <ul>
          {changes.map((change) => (
            <li key={change.key}>
              <span className="supply-correction__label">{change.label}</span>: <bdi>{change.from}</bdi> → <bdi>{change.to}</bdi>{' '}
              <Button size="sm" variant="ghost" disabled={locked} aria-label={`Revert ${change.label}`} onClick={() => { onRevert(change) }}>
                Revert
              </Button>
            </li>
          ))}
        </ul>
      )}
    </section>
  )
}
