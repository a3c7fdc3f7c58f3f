import { useRef, useState, type ChangeEvent } from 'react'
import { Upload } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { CropEditor } from './CropEditor.tsx'
import { batchTitle } from './cropTitle.ts'
import { useImageWrites, useProductImages } from './imageQueries.ts'

const isPicture = (file: File) => file.type.startsWith('image/')

// "Upload Images": the chosen pictures cropped and uploaded one after another.
export function UploadImages({ productId }: { productId: number }) {
  const input = useRef<HTMLInputElement>(null)
  const images = useProductImages(productId)
  const writes = useImageWrites(productId)
  const [batch, setBatch] = useState<{ files: readonly File[]; position: number; uploaded: boolean } | null>(null)
  const [refused, setRefused] = useState(false)
  const chosen = (event: ChangeEvent<HTMLInputElement>) => {
    const files = [...(event.target.files ?? [])]
    event.target.value = ''
    if (files.length === 0) return
    const pictures = files.every(isPicture)
    setRefused(!pictures)
    if (pictures) setBatch({ files, position: 0, uploaded: false })
  }
  const file = batch?.files[batch.position]
  const save = async (cloud: Blob, ecommerce: Blob) => {
    if (!batch || !file) return
    // The product's first picture becomes its default.
    const isDefault = !batch.uploaded && (images.data ?? []).length === 0
    await writes.upload.mutateAsync({ cloud, ecommerce, fileName: file.name, isDefault })
    const next = batch.position + 1
    setBatch(next < batch.files.length ? { ...batch, position: next, uploaded: true } : null)
  }
  return (
    <div className="catalogue-stock">
      <p className="catalogue-sub">Select multiple files to crop and upload them one after another.</p>
      {refused && <Alert tone="danger">Select valid image files.</Alert>}
      <input ref={input} type="file" accept="image/*" multiple hidden aria-label="Image files" onChange={chosen} />
      <div>
        <Button variant="primary" icon={<Upload size={16} />} disabled={images.isLoading} onClick={() => input.current?.click()}>Choose Images</Button>
      </div>
      {batch && file && (
        <CropEditor
          key={batch.position}
          file={file}
          title={batchTitle(batch.position + 1, batch.files.length)}
          onSave={({ cloud, ecommerce }) => save(cloud, ecommerce)}
          onClose={() => { setBatch(null) }}
         
        />
      )}
    </div>
  )
}
