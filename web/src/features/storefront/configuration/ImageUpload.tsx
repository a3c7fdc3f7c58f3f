import { useId, useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { buttonClassName } from '../../../kit/buttonClassName.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { acceptOf, fileProblem, Picture, type FileRule } from '../../../platform/files/fileCheck.ts'
import { safeImageAddress } from '../../../platform/links/safeAddress.ts'
import { ConfigurationService, type AssetType } from './configurationService.ts'

const Uploaded: Record<AssetType, string> = { logo: 'Logo uploaded', banner: 'Banner image uploaded' }

const StorefrontPicture: FileRule = {
  extensions: ['.png', '.jpg', '.jpeg', '.webp'],
  types: ['image/png', 'image/jpeg', 'image/webp'],
  content: [Picture.png, Picture.jpeg, Picture.webp],
  maxBytes: 5_000_000,
  wrongType: 'Choose a PNG, JPEG or WebP picture',
  tooLarge: 'Pictures must be 5 MB or smaller',
}

// A picture of the storefront: shown from its address, replaced by an upload
// whose answered address the tab keeps until it saves.
export function ImageUpload({ label, assetType, url, onChange }: { label: string; assetType: AssetType; url: string | null; onChange: (url: string | null) => void }) {
  const input = useId()
  const [busy, setBusy] = useState(false)
  const shown = safeImageAddress(url)
  const upload = async (file: File) => {
    setBusy(true)
    try {
      const problem = await fileProblem(file, StorefrontPicture)
      if (problem !== null) {
        showToast(problem, 'error')
        return
      }
      onChange(await ConfigurationService.upload(file, assetType))
      showToast(Uploaded[assetType], 'success')
    } catch (error) {
      showToast(describeError(error, 'The picture could not be uploaded.'), 'error')
    } finally {
      setBusy(false)
    }
  }
  return (
    <div className="sf-image">
      <span className="sf-image__label" id={`${input}-label`}>{label}</span>
      {shown === null ? <div className="sf-image__empty">No image</div> : <img src={shown} alt={label} className="sf-image__preview" />}
      <div className="sf-image__actions">
        <label className={buttonClassName('secondary', 'sm')} aria-disabled={busy || undefined}>
          {busy ? 'Uploading…' : 'Upload'}
          <input
            type="file"
            accept={acceptOf(StorefrontPicture)}
            className="sf-visually-hidden"
            aria-labelledby={`${input}-label`}
            disabled={busy}
            onChange={(event) => {
              const file = event.target.files?.[0]
              event.target.value = ''
              if (file) void upload(file)
            }}
          />
        </label>
        {url !== null && <Button size="sm" variant="ghost" onClick={() => { onChange(null) }}>Remove</Button>}
      </div>
    </div>
  )
}
