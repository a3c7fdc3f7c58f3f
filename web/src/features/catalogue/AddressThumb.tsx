import { useMemo } from 'react'
import { ImageThumb } from './images/ImageThumb.tsx'
import { ProductImage } from './images/productImages.ts'

// The small picture at an address (a brand's image), with the product
// images' placeholder when there is none or it fails to load.
export function AddressThumb({ address, name }: { address: string; name: string }) {
  const image = useMemo(() => ProductImage.parse({ cloudUrl: address, originalFileName: name }), [address, name])
  return <ImageThumb image={image} />
}
