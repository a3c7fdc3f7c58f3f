import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { dayText } from '../../../shared/format/formatters.ts'
import { useSelectionItems } from './countQueries.ts'
import { savedSelection, scopeName } from './countScopes.ts'
import type { CountSession } from './stockCountService.ts'

export const SelectionGoneText = 'The saved selections are no longer available.'
const LoadFailedText = 'Unable to load the saved selections.'

// What a session counts: its scope's saved items, the days of its stock
// activity, or every product.
export function SelectionDialog({ session, onClose }: { session: CountSession; onClose: () => void }) {
  const saved = savedSelection(session.selectionMode, session.selections)
  const items = useSelectionItems(session.selectionMode, saved.kind === 'items')
  const body = (() => {
    switch (saved.kind) {
      case 'all':
        return <p>This session covers all products.</p>
      case 'range': {
        const [from, to] = [dayText(saved.from), dayText(saved.to)]
        return from === '—' || to === '—' ? <p>{SelectionGoneText}</p> : <p>{`${from} to ${to}`}</p>
      }
      case 'unreadable':
        return <p>{SelectionGoneText}</p>
      case 'items': {
        if (items.isError) return <Alert action={<Button size="sm" onClick={() => void items.refetch()}>Try again</Button>}>{describeError(items.error, LoadFailedText)}</Alert>
        if (items.isPending) return <p className="muted">Loading…</p>
        const chosen = items.data.filter((item) => saved.ids.includes(item.universalId))
        if (chosen.length === 0) return <p>{SelectionGoneText}</p>
        return (
          <ul className="count-selection">
            {chosen.map((item) => (
              <li key={item.universalId}>
                <bdi>{item.description || item.universalId}</bdi>
              </li>
            ))}
          </ul>
        )
      }
    }
  })()
  return (
    <Modal open onClose={onClose} title="View selection" width="sm">
      <p className="muted">
        <bdi>{session.description}</bdi> · {scopeName(session.selectionMode)}
      </p>
      {body}
    </Modal>
  )
}
