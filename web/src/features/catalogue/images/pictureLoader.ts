import type { Size } from './cropGeometry.ts'

export interface LoadedPicture extends Size {
  // An address the stage can show it from.
  address: string
  source: CanvasImageSource
}

// Decodes a chosen file; null when it is not a readable picture.
export interface PictureLoader {
  load(file: Blob): Promise<LoadedPicture | null>
  release(picture: LoadedPicture): void
}

export const browserPictures: PictureLoader = {
  async load(file) {
    const address = URL.createObjectURL(file)
    const image = new Image()
    image.src = address
    try {
      await image.decode()
      return { width: image.naturalWidth, height: image.naturalHeight, address, source: image }
    } catch {
      URL.revokeObjectURL(address)
      return null
    }
  },
  release(picture) {
    URL.revokeObjectURL(picture.address)
  },
}
