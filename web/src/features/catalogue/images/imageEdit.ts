import type { ProductImage } from './productImages.ts'

export const EditLoadFailed = 'Unable to load image for editing.'

export type Downloaded = { ok: true; file: File } | { ok: false; error: string }

// The picture behind an image's address, as a file the crop editor can open.
export async function downloadForEdit(address: string | null, fileName: string, load: typeof fetch = fetch): Promise<Downloaded> {
  if (address === null) return { ok: false, error: EditLoadFailed }
  try {
    const response = await load(address)
    if (!response.ok) return { ok: false, error: EditLoadFailed }
    const blob = await response.blob()
    return { ok: true, file: new File([blob], fileName, { type: blob.type }) }
  } catch {
    return { ok: false, error: EditLoadFailed }
  }
}

export interface Replacement {
  upload: () => Promise<ProductImage>
  // What must follow the new image before the old one goes.
  adopt?: (created: ProductImage) => Promise<unknown>
  removeOld: () => Promise<unknown>
}

// The new cut is uploaded first and the old image removed after it. A failed
// upload is thrown (the editor stays open); a failure after it is handed back,
// leaving both images attached rather than none.
export async function replaceImage({ upload, adopt, removeOld }: Replacement): Promise<{ afterUpload: unknown }> {
  const created = await upload()
  try {
    if (adopt) await adopt(created)
    await removeOld()
    return { afterUpload: null }
  } catch (failure) {
    return { afterUpload: failure }
  }
}
