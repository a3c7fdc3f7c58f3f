import { Alert } from '../../kit/Alert.tsx'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { sheetCompany } from '../../shared/printSheets/index.ts'
import { DestinationCards } from './DestinationCards.tsx'
import type { TransferDraft } from './transferDraft.ts'
import { TransferPrintTools } from './TransferPrintTools.tsx'
import { postedSheets } from './transferSheets.ts'
import type { Movements } from './useTransferPost.ts'

// The movements the post created; each stays in transit until its destination receives it.
export function PostedStep({ draft, movements }: { draft: TransferDraft; movements: Movements }) {
  const { config } = useSettings()
  const company = sheetCompany(config.companyName, draft.sourceStore?.name)
  return (
    <section aria-label="Transfer Posted" className="transfer-wizard">
      <Alert tone="success" title="Transfer Posted">
        <p>From: <bdi>{draft.sourceStore?.name ?? '—'}</bdi></p>
        <p>Ref: {movements.map((movement) => movement.movementNo || `#${movement.id}`).join(', ')}</p>
        <p>{dayText(draft.transferDate)} · Status: In Transit until received</p>
      </Alert>
      <TransferPrintTools sheets={postedSheets(draft, movements, company)} />
      <DestinationCards draft={draft} />
    </section>
  )
}
