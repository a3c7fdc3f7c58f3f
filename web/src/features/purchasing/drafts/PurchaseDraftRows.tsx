import { useNavigate } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { plural } from '../../../shared/format/formatters.ts'
import { DraftRows, type DraftEntry } from '../../../shared/stockDrafts/DraftRows.tsx'
import { storeNameOf } from './purchaseDraft.ts'
import { purchaseParties } from './purchaseDraftText.ts'
import { usePurchaseDrafts } from './usePurchaseDrafts.ts'

const itemCount = (count: number | null, items: readonly unknown[]): number => count ?? items.length

// The purchase drafts on top of the list of stock purchases.
export function PurchaseDraftRows({ wizardPath }: { wizardPath: string }) {
  const navigate = useNavigate()
  const drafts = usePurchaseDrafts()
  const open = () => { navigate(wizardPath) }
  const entries: DraftEntry[] = [
    ...(drafts.local
      ? [
          {
            key: 'local',
            title: drafts.local.supplierName || 'No supplier yet',
            detail: `${storeNameOf(drafts.local.selectedStore)} · ${plural(drafts.local.items.length, 'product')}`,
            actions: [
              { label: 'Continue Draft', variant: 'primary' as const, onClick: open },
              { label: 'Discard Draft', variant: 'ghost' as const, onClick: () => { void drafts.discardLocal() } },
            ],
          },
        ]
      : []),
    ...drafts.parked.map((draft): DraftEntry => {
      const parties = purchaseParties(draft)
      return {
        key: `parked-${String(draft.id)}`,
        title: draft.code ?? `PU-${String(draft.id)}`,
        detail: [parties.supplierName || 'No supplier', parties.storeName, plural(itemCount(draft.itemCount, draft.items), 'product')].filter((part) => part !== '').join(' · '),
        actions: [
          { label: 'Continue Purchase', variant: 'primary' as const, onClick: () => { void drafts.takeUp(draft).then((go) => { if (go) open() }) } },
          { label: 'Delete', variant: 'ghost' as const, onClick: () => { void drafts.remove(draft) } },
        ],
      }
    }),
  ]
  return (
    <>
      {drafts.failed && <Alert tone="warning">Pending purchase drafts could not be loaded.</Alert>}
      <DraftRows label="Purchase drafts" drafts={entries} />
    </>
  )
}
