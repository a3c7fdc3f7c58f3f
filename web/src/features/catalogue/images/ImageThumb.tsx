import { useState } from 'react'
import { ImageOff } from 'lucide-react'
import { safeImageAddress } from '../../../platform/links/safeAddress.ts'
import { imageAddress, type ProductImage } from './productImages.ts'

// The small rendition of an image; a placeholder when it has no address or fails to load.
export function ImageThumb({ image }: { image: ProductImage }) {
  const [failed, setFailed] = useState(false)
  const address = safeImageAddress(imageAddress(image, 'cloud'))
  const name = image.originalFileName || image.fileName || 'Product image'
  if (address === null || failed) return <span className="catalogue-thumb catalogue-thumb--empty" role="img" aria-label={name}><ImageOff size={20} aria-hidden="true" /></span>
  return <img className="catalogue-thumb" src={address} alt={name} onError={() => { setFailed(true) }} />
}
