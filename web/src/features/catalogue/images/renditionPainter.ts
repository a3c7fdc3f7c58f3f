import type { Encoding, PaintPlan } from './cropGeometry.ts'

// The few drawing calls a rendition needs, so tests can record them.
export interface Surface {
  fillStyle: string | CanvasGradient | CanvasPattern
  fillRect(x: number, y: number, width: number, height: number): void
  translate(x: number, y: number): void
  rotate(radians: number): void
  drawImage(image: CanvasImageSource, x: number, y: number, width: number, height: number): void
}

export interface Canvas {
  getContext(kind: '2d'): Surface | null
  toBlob(done: (blob: Blob | null) => void, type?: string, quality?: number): void
}

export type MakeCanvas = (width: number, height: number) => Canvas

export type Painted = { ok: true; blob: Blob } | { ok: false; error: string }

const browserCanvas: MakeCanvas = (width, height) => {
  const canvas = document.createElement('canvas')
  canvas.width = width
  canvas.height = height
  return canvas
}

function encoded(canvas: Canvas, encoding: Encoding): Promise<Blob | null> {
  return new Promise((resolve) => {
    canvas.toBlob(resolve, encoding.type, encoding.quality)
  })
}

// One rendition drawn and encoded; a failure comes back as its user text.
export async function paintRendition(picture: CanvasImageSource | null, plan: PaintPlan, encoding: Encoding, make: MakeCanvas = browserCanvas): Promise<Painted> {
  if (picture === null) return { ok: false, error: 'Image is not ready.' }
  try {
    const canvas = make(plan.width, plan.height)
    const surface = canvas.getContext('2d')
    if (surface === null) return { ok: false, error: 'Canvas is not available.' }
    surface.fillStyle = '#ffffff'
    surface.fillRect(0, 0, plan.width, plan.height)
    surface.translate(plan.width / 2, plan.height / 2)
    surface.rotate((plan.degrees * Math.PI) / 180)
    surface.translate(-plan.width / 2, -plan.height / 2)
    surface.drawImage(picture, plan.x, plan.y, plan.drawWidth, plan.drawHeight)
    const blob = await encoded(canvas, encoding)
    return blob === null ? { ok: false, error: 'Unable to generate cropped image.' } : { ok: true, blob }
  } catch {
    return { ok: false, error: 'Unable to save image.' }
  }
}
