import { useCallback, useEffect, useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { EditImageFlow } from './EditImageFlow.tsx'
import { ImageThumb } from './ImageThumb.tsx'
import { useImageWrites, useProductImages, useReusableImages } from './imageQueries.ts'
import { imageAddress, reusableChoices, UnnamedImage, type ProductImage } from './productImages.ts'
import { UploadImages } from './UploadImages.tsx'

const DebounceMs = 250

function Existing({ productId, onError }: { productId: number; onError: (error: unknown) => void }) {
  const images = useProductImages(productId)
  const writes = useImageWrites(productId)
  const [editing, setEditing] = useState<ProductImage | null>(null)
  const edited = useCallback(
    (failure: string | null) => {
      setEditing(null)
      if (failure !== null) onError(failure)
    },
    [onError],
  )
  const busy = writes.setDefault.isPending || writes.remove.isPending || editing !== null
  if ((images.data ?? []).length === 0) return <p className="catalogue-sub">{images.isLoading ? 'Loading images…' : 'No images attached.'}</p>
  return (
    <>
    {editing && (
      <EditImageFlow
        address={imageAddress(editing, 'ecommerce') ?? imageAddress(editing, 'cloud')}
        fileName={editing.originalFileName || UnnamedImage}
        replacement={(renditions, file) => ({
          upload: () => writes.upload.mutateAsync({ ...renditions, fileName: file.name, isDefault: editing.isDefault }),
          removeOld: () => writes.remove.mutateAsync(editing.id),
        })}
        onDone={edited}
       
      />
    )}
    <ul className="catalogue-gallery">
      {(images.data ?? []).map((image) => (
        <li key={image.id}>
          <ImageThumb image={image} />
          <span className="catalogue-sub">{image.originalFileName || image.fileName}</span>
          {image.isDefault && <Badge tone="brand">Default</Badge>}
          <Button size="sm" disabled={image.isDefault || busy} onClick={() => { writes.setDefault.mutateAsync(image.id).catch(onError) }}>Set default</Button>
          <Button size="sm" disabled={busy} onClick={() => { setEditing(image) }}>Edit</Button>
          <Button size="sm" variant="danger" disabled={busy} onClick={() => { writes.remove.mutateAsync(image.id).catch(onError) }}>Remove</Button>
        </li>
      ))}
    </ul>
    </>
  )
}

function Reuse({ productId, onError }: { productId: number; onError: (error: unknown) => void }) {
  const [typed, setTyped] = useState('')
  const [search, setSearch] = useState('')
  const [chosen, setChosen] = useState<readonly number[]>([])
  useEffect(() => {
    const timer = setTimeout(() => { setSearch(typed) }, DebounceMs)
    return () => { clearTimeout(timer) }
  }, [typed])
  const attached = useProductImages(productId)
  const reusable = useReusableImages(productId, search, true)
  const writes = useImageWrites(productId)
  const choices = reusableChoices(reusable.data ?? [], attached.data ?? [])
  const attach = () => {
    writes.attach.mutateAsync(chosen).then(() => { setChosen([]) }, onError)
  }
  return (
    <div className="catalogue-stock">
      <SearchBar value={typed} onChange={setTyped} placeholder="Search products" size="small" />
      {choices.length === 0 ? (
        <p className="catalogue-sub">{reusable.isLoading ? 'Loading images…' : 'No reusable images found.'}</p>
      ) : (
        <ul className="catalogue-gallery">
          {choices.map((image) => (
            <li key={image.imageId}>
              <Checkbox checked={chosen.includes(image.imageId)} onChange={(event) => { setChosen(event.target.checked ? [...chosen, image.imageId] : chosen.filter((id) => id !== image.imageId)) }} label={<ImageThumb image={image} />} />
            </li>
          ))}
        </ul>
      )}
      <div className="catalogue-form-actions">
        <Button variant="primary" disabled={chosen.length === 0 || writes.attach.isPending} busy={writes.attach.isPending} busyText="Attaching..." onClick={attach}>
          {`Attach ${String(chosen.length)}`}
        </Button>
      </div>
    </div>
  )
}

// "Manage Product Images": the attached images and the pictures other products already have.
export function ImageManagerDialog({ productId, onClose }: { productId: number; onClose: () => void }) {
  const [tab, setTab] = useState<'existing' | 'upload' | 'reuse'>('existing')
  const [error, setError] = useState<string | null>(null)
  const failed = useCallback((cause: unknown) => { setError(describeError(cause)) }, [])
  return (
    <Modal open onClose={onClose} title="Manage Product Images" width="lg">
      {error && <Alert tone="danger">{error}</Alert>}
      <Tabs value={tab} onChange={(next) => { setError(null); setTab(next) }} label="Product images" items={[{ value: 'existing', label: 'Existing Images' }, { value: 'upload', label: 'Upload Images' }, { value: 'reuse', label: 'Use Existing' }]}>
        <TabPanel value="existing">
          <Existing productId={productId} onError={failed} />
        </TabPanel>
        <TabPanel value="upload">
          <UploadImages productId={productId} />
        </TabPanel>
        <TabPanel value="reuse">
          <Reuse productId={productId} onError={failed} />
        </TabPanel>
      </Tabs>
    </Modal>
  )
}
