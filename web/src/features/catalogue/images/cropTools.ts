import { createContext } from 'react'
import { browserPictures, type PictureLoader } from './pictureLoader.ts'
import type { MakeCanvas } from './renditionPainter.ts'

// How the crop editor decodes pictures and draws renditions; tests provide their own.
export interface CropTools {
  pictures: PictureLoader
  makeCanvas?: MakeCanvas
}

export const CropToolsContext = createContext<CropTools>({ pictures: browserPictures })
