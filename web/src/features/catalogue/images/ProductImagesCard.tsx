import { MoreVertical } from 'lucide-react'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { Menu, MenuItem, MenuText } from '../../../kit/Menu.tsx'
import { showToast } from '../../../kit/toastStore.ts'
import { ImageThumb } from './ImageThumb.tsx'
import { useImageWrites, useProductImages } from './imageQueries.ts'
import { shownImage } from './productImages.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// The detail page's gallery: each image with its own menu.
export function ProductImagesCard({ productId, onManage }: { productId: number; onManage: () => void }) {
  const images = useProductImages(productId)
  const writes = useImageWrites(productId)
  const act = (work: () => Promise<unknown>) => {
    work().catch(() => {
      showToast('Failed to update product image.', 'error')
    })
  }
  return (
    <Card title="Product Images" actions={<Button size="sm" onClick={onManage}>Manage</Button>}>
      {(images.data ?? []).length === 0 ? (
        <p className="catalogue-sub">{images.isLoading ? 'Loading images…' : 'No images attached'}</p>
      ) : (
        <ul className="catalogue-gallery">
          {(images.data ?? []).map((image) => (
            <li key={image.id}>
              <ImageThumb image={image} />
              <Menu trigger={<IconButton icon={<MoreVertical size={16} />} label={`Actions for ${isolatedText(image.originalFileName || image.fileName)}`} size="sm" variant="ghost" />}>
                {image.isDefault ? <MenuText>Default image</MenuText> : <MenuItem onSelect={() => { act(() => writes.setDefault.mutateAsync(image.id)) }}>Set default</MenuItem>}
                <MenuItem onSelect={() => { act(() => writes.remove.mutateAsync(image.id)) }}>Remove</MenuItem>
              </Menu>
            </li>
          ))}
        </ul>
      )}
    </Card>
  )
}

// The header's picture: the default image, else the first.
export function ProductHeaderImage({ productId }: { productId: number }) {
  const images = useProductImages(productId)
  const image = shownImage(images.data ?? [])
  return image ? <ImageThumb image={image} /> : null
}
