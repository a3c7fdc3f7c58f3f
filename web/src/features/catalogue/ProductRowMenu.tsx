import { useState, type ReactElement } from 'react'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { DeferredRowMenu } from '../../kit/RowMenuButton.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { reloadCatalogue, useProductWrites } from './productQueries.ts'
import type { ProductSummary } from './productRecords.ts'
import { AdjustStockDialog } from './stock/AdjustStockDialog.tsx'
import type { StoreQuantity } from './stock/storeQuantities.ts'
import { CatalogueWording, type RowMenuWording } from './rowMenuWording.ts'
import { UniversalLinkDialog } from './UniversalLinkDialog.tsx'
import { PriceEditorDialog } from '../../shared/pricing/PriceEditorDialog.tsx'
import { currentOutletId, type PriceAccess } from '../../shared/pricing/priceAccess.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

interface Props {
  product: Pick<ProductSummary, 'id' | 'description' | 'active' | 'costPrice'>
  // Given, the menu offers linking this record to the universal catalogue.
  link?: ProductSummary
  wording?: RowMenuWording
  // Given (role 11), the menu offers "Adjust Stock" over these stores.
  adjust?: { stores: readonly StoreQuantity[]; canSeeCost: boolean }
  canDelete: boolean
  // Null without the selling-price role.
  prices: PriceAccess | null
  onView: () => void
  onEdit: () => void
}

type Asking = null | 'delete' | 'restore' | 'unlink' | 'link' | 'prices' | 'adjust'

// A long list shows a plain button per row; the menu, its writes and dialogs
// are made for the row whose button was pressed.
export function ProductRowMenu(props: Props) {
  return <DeferredRowMenu label={`Actions for ${isolatedText(props.product.description)}`}>{(trigger) => <OpenedRowMenu {...props} trigger={trigger} />}</DeferredRowMenu>
}

function OpenedRowMenu({ product, link, wording = CatalogueWording, adjust, canDelete, prices, onView, onEdit, trigger }: Props & { trigger: ReactElement }) {
  const writes = useProductWrites()
  const flight = useSingleFlight()
  const [asking, setAsking] = useState<Asking>(null)
  const linked = link !== undefined && link.quillmarId > 0
  const act = async (run: () => Promise<unknown>, success: string, failure: string) => {
    const outcome = await flight.start({ run, reload: () => reloadCatalogue(writes.client), success: () => success, failure })
    if (outcome.kind !== 'ignored') setAsking(null)
  }
  const quoted = `"${isolatedText(product.description)}"`
  return (
    <>
      <Menu defaultOpen trigger={trigger}>
        <MenuItem onSelect={onView}>{wording.view}</MenuItem>
        <MenuItem onSelect={onEdit}>Edit Product</MenuItem>
        {prices && <MenuItem onSelect={() => { setAsking('prices') }}>Change Prices</MenuItem>}
        {adjust && <MenuItem onSelect={() => { setAsking('adjust') }}>Adjust Stock</MenuItem>}
        {link && <MenuItem onSelect={() => { setAsking('link') }}>{linked ? 'Change Universal Link' : 'Link Universal Product'}</MenuItem>}
        {linked && <MenuItem onSelect={() => { setAsking('unlink') }}>Unlink Universal Product</MenuItem>}
        {canDelete && product.active && <MenuItem onSelect={() => { setAsking('delete') }}>Delete Product</MenuItem>}
        {canDelete && !product.active && <MenuItem onSelect={() => { setAsking('restore') }}>Restore Product</MenuItem>}
      </Menu>
      <ConfirmDialog
        open={asking === 'delete'}
        onClose={() => { setAsking(null) }}
        title="Delete Product"
        message={wording.deleteQuestion(quoted)}
        confirmLabel="Delete"
        loading={flight.busy}
        onConfirm={() => void act(() => writes.remove.mutateAsync(product.id), `${quoted} deleted.`, 'Unable to delete the product.')}
      />
      <ConfirmDialog
        open={asking === 'restore'}
        onClose={() => { setAsking(null) }}
        title="Restore Product"
        variant="primary"
        message={`Restore ${quoted}?`}
        confirmLabel="Restore"
        loading={flight.busy}
        onConfirm={() => void act(() => writes.status.mutateAsync({ id: product.id, active: true }), `${quoted} restored.`, 'Unable to restore the product.')}
      />
      <ConfirmDialog
        open={asking === 'unlink'}
        onClose={() => { setAsking(null) }}
        title="Unlink Universal Product"
        message={`Unlink ${quoted} from its universal product?`}
        confirmLabel="Unlink"
        loading={flight.busy}
        onConfirm={() => void act(() => writes.unlink.mutateAsync(product.id), 'Universal product link removed.', 'Unable to remove the universal product link.')}
      />
      {asking === 'prices' && prices && <PriceEditorDialog product={product} outletId={currentOutletId()} access={prices} reload={() => reloadCatalogue(writes.client)} onClose={() => { setAsking(null) }} />}
      {asking === 'link' && link && <UniversalLinkDialog product={link} onClose={() => { setAsking(null) }} />}
      {asking === 'adjust' && adjust && <AdjustStockDialog product={product} stores={adjust.stores} storeId={null} canSeeCost={adjust.canSeeCost} onClose={() => { setAsking(null) }} />}
    </>
  )
}
