import { useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { AddressThumb } from './AddressThumb.tsx'
import { useBrandDefaultImage, useBrandImages, useBrandImageWrites } from './brandQueries.ts'
import type { BrandImage } from './brandRecords.ts'
import { BrandImageEdit } from './images/BrandImageEdit.tsx'
import { isolatedText } from '../../kit/isolatedText.ts'

export const BrandDefaultKept = 'This is the brand default image. Set another image as the brand default before deleting this one.'

// "Brand Images": every variant's images; one of them is the brand's default.
export function BrandImagesCard({ brandId }: { brandId: number }) {
  const images = useBrandImages(brandId)
  const brandDefault = useBrandDefaultImage(brandId)
  const writes = useBrandImageWrites(brandId)
  const flight = useSingleFlight()
  const [removing, setRemoving] = useState<BrandImage | null>(null)
  const [failure, setFailure] = useState<string | null>(null)
  const [editing, setEditing] = useState<BrandImage | null>(null)
  const edited = (problem: string | null) => {
    setEditing(null)
    void writes.changed()
    if (problem !== null) showToast(problem, 'error')
  }
  const list = images.data ?? []
  const isBrandDefault = (image: BrandImage) => brandDefault.data === image.productImageId
  // Until the default is known, nothing may be removed: it might be the default.
  const locked = flight.busy || editing !== null || brandDefault.data === undefined
  const askRemove = (image: BrandImage) => {
    if (isBrandDefault(image)) showToast(BrandDefaultKept, 'warning')
    else {
      setFailure(null)
      setRemoving(image)
    }
  }
  const remove = async (image: BrandImage) => {
    const outcome = await flight.start({ run: () => writes.remove.mutateAsync(image), success: () => 'Image removed.', failure: 'Failed to remove image' }, { quiet: true })
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind === 'done') {
      setRemoving(null)
      showToast(outcome.message, 'success')
    }
  }
  return (
    <Card title={`Brand Images (${String(list.length)})`}>
      {images.isError && <p className="catalogue-sub">{describeError(images.error)}</p>}
      {brandDefault.isError && <p className="catalogue-sub">{describeError(brandDefault.error)}</p>}
      {images.data?.length === 0 && <p className="catalogue-sub">No images uploaded for this brand&apos;s products yet.</p>}
      <ul className="catalogue-brand-images">
        {list.map((image) => (
          <li key={image.productImageId} aria-label={`Image of ${isolatedText(image.productCode || image.productDescription)}`}>
            <AddressThumb address={image.cloudUrl} name={image.productDescription} />
            <span className="catalogue-brand-image__name">{image.productCode || image.productDescription}</span>
            <div className="catalogue-brand-image__actions">
              {isBrandDefault(image) ? (
                <Badge tone="brand">Brand default image</Badge>
              ) : (
                <Button size="sm" disabled={locked} onClick={() => void flight.start({ run: () => writes.setDefault.mutateAsync(image.productImageId), success: () => 'Brand default image set.', failure: 'Failed to set brand default image' })}>
                  Set as brand default
                </Button>
              )}
              <Button size="sm" disabled={locked} onClick={() => { setEditing(image) }}>
                Edit
              </Button>
              <Button size="sm" variant="ghost" disabled={locked} onClick={() => { askRemove(image) }}>
                Remove
              </Button>
            </div>
          </li>
        ))}
      </ul>
      {editing && (
        <BrandImageEdit
          image={editing}
          makeBrandDefault={isBrandDefault(editing) ? writes.setDefault.mutateAsync : null}
          onDone={edited}
        />
      )}
      <ConfirmDialog
        open={removing !== null}
        onClose={() => { setRemoving(null) }}
        title="Remove Image"
        message="Remove this image?"
        confirmLabel="Remove"
        loading={flight.busy}
        error={failure}
        onConfirm={() => { if (removing) void remove(removing) }}
      />
    </Card>
  )
}
