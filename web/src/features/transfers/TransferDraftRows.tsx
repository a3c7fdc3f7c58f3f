import { useState } from 'react'
import { useNavigate } from 'react-router-dom'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { askConfirm } from '../../kit/pageDialogs.ts'
import { plural } from '../../shared/format/formatters.ts'
import { DocumentSource } from '../../shared/layaways/documentSource.ts'
import { DraftRows, type DraftEntry } from '../../shared/stockDrafts/DraftRows.tsx'
import { deleteServerDraft, stockDraftKeys } from '../../shared/stockDrafts/serverDrafts.ts'
import { StockDraftQueries } from '../../shared/stockDrafts/stockDraftQueries.ts'
import { draftFromServer, holdsWork, keepTransferDraft, parkedParts, readTransferDraft } from './transferDraft.ts'

// The parked transfers on top of the details: continued in the wizard or deleted.
export function TransferDraftRows({ draftKey, wizardPath, canMove }: { draftKey: string; wizardPath: string; canMove: boolean }) {
  const navigate = useNavigate()
  const client = useQueryClient()
  const server = useQuery(StockDraftQueries.serverDrafts(DocumentSource.StoreTransfer))
  const [local, setLocal] = useState(() => readTransferDraft(draftKey))
  const parked = server.data ?? []
  // The transfer under way on this device, unless the parked draft it continues stands for it.
  const shownLocal = local !== null && holdsWork(local) && !parked.some((draft) => draft.id === local.activePendingId) ? local : null
  const discardLocal = async () => {
    if (shownLocal === null || !(await askConfirm('Discard Draft', 'Discard this transfer in progress? This cannot be undone.', 'Discard Draft'))) return
    if (shownLocal.activePendingId !== null) await deleteServerDraft(shownLocal.activePendingId)
    keepTransferDraft(draftKey, null)
    setLocal(null)
  }
  const localEntry: DraftEntry[] =
    shownLocal && canMove
      ? [
          {
            key: 'local',
            title: shownLocal.sourceStore?.name ?? 'Store',
            detail: `On this device · ${plural(shownLocal.items.length, 'item')}`,
            actions: [
              { label: 'Continue Draft', variant: 'primary', onClick: () => { navigate(wizardPath) } },
              { label: 'Discard Draft', variant: 'ghost', onClick: () => void discardLocal() },
            ],
          },
        ]
      : []
  const entries = parked.map((draft): DraftEntry => {
    const parts = parkedParts(draft.customerText)
    return {
      key: String(draft.id),
      title: parts.storeName || 'Store',
      detail: [draft.code, plural(draft.itemCount ?? draft.items.length, 'item')].filter(Boolean).join(' · '),
      actions: canMove
        ? [
            {
              label: 'Continue Transfer',
              variant: 'primary',
              onClick: () => {
                void (async () => {
                  if (shownLocal !== null && !(await askConfirm('Replace Transfer Draft?', 'The transfer in progress on this device has not been saved. Continuing this draft replaces it.', 'Replace'))) return
                  const taken = draftFromServer(draft)
                  keepTransferDraft(draftKey, taken.draft)
                  navigate(wizardPath, { state: { step: taken.step, draft: taken.draft } })
                })()
              },
            },
            {
              label: 'Delete',
              variant: 'ghost',
              onClick: () => {
                void (async () => {
                  if (!(await askConfirm('Delete', 'Delete this pending transfer?', 'Delete'))) return
                  await deleteServerDraft(draft.id)
                  await client.invalidateQueries({ queryKey: stockDraftKeys.list(DocumentSource.StoreTransfer) })
                })()
              },
            },
          ]
        : [],
    }
  })
  return (
    <>
      {server.isError && <Alert tone="warning">Pending transfers could not be loaded.</Alert>}
      <DraftRows label="Pending transfers" drafts={[...localEntry, ...entries]} />
    </>
  )
}
