import { dayText, quantityText } from '../../shared/format/formatters.ts'
import type { TransferDraft } from './transferDraft.ts'
import { DestinationCards } from './DestinationCards.tsx'
import { totalUnits } from './transferLine.ts'

// What the post will send: one card per destination store.
export function ConfirmStep({ draft }: { draft: TransferDraft }) {
  return (
    <section aria-label="Confirm Transfer" className="transfer-wizard">
      <h2>Confirm Transfer</h2>
      <dl className="transfer-facts">
        <div><dt>Source Store</dt><dd>{draft.sourceStore?.name ?? '—'}</dd></div>
        <div><dt>Transfer Date</dt><dd>{dayText(draft.transferDate)}</dd></div>
        <div><dt>Products</dt><dd>{draft.items.length}</dd></div>
        <div><dt>Total Units</dt><dd>{quantityText(totalUnits(draft.items))}</dd></div>
      </dl>
      <DestinationCards draft={draft} />
    </section>
  )
}
