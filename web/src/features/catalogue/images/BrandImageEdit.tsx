import type { BrandImage } from '../brandRecords.ts'
import { EditImageFlow } from './EditImageFlow.tsx'
import { useImageWrites } from './imageQueries.ts'

// The upload's reply did not name the new image, so the brand default stays on the old one.
const UnknownNewImage = 'The new image could not be made the brand default; the old image was kept.'

interface Props {
  image: BrandImage
  // Set when the edited image is the brand's default: the new one takes its place.
  makeBrandDefault: ((productImageId: number) => Promise<unknown>) | null
  onDone: (failure: string | null) => void
}

// Edit of a brand image: the variant's small rendition cut again and put in
// place of the old image on the same product.
export function BrandImageEdit({ image, makeBrandDefault, onDone }: Props) {
  const writes = useImageWrites(image.productId)
  return (
    <EditImageFlow
      address={image.cloudUrl || null}
      fileName={`${image.productCode || 'product'}-image.jpg`}
      replacement={(renditions, file) => ({
        upload: () => writes.upload.mutateAsync({ ...renditions, fileName: file.name, isDefault: image.isDefaultForProduct }),
        ...(makeBrandDefault ? { adopt: (created) => (created.id > 0 ? makeBrandDefault(created.id) : Promise.reject(new Error(UnknownNewImage))) } : {}),
        removeOld: () => writes.remove.mutateAsync(image.productImageId),
      })}
      onDone={onDone}
     
    />
  )
}
