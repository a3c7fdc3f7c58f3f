import type { Rendition } from './productImages.ts'

export interface Size {
  width: number
  height: number
}

export interface RenditionSpec {
  rendition: Rendition
  label: string
  output: Size
  // The editor's window onto the picture, in screen pixels.
  stage: Size
}

// The small square picture for the business application first, then the
// portrait one for the online shop.
export const Renditions: readonly RenditionSpec[] = [
  { rendition: 'cloud', label: 'Quillmar Business Solution', output: { width: 125, height: 125 }, stage: { width: 280, height: 280 } },
  { rendition: 'ecommerce', label: 'E-commerce', output: { width: 930, height: 1163 }, stage: { width: 260, height: 325 } },
]

// The picture's scale and its top-left corner on the stage.
export interface View {
  scale: number
  x: number
  y: number
}

export const ZoomStep = 0.15
export const ZoomRange = 4

// The smallest scale at which the picture covers the whole stage.
export const coverScale = (picture: Size, stage: Size): number => Math.max(stage.width / picture.width, stage.height / picture.height)

function placed(offset: number, scaled: number, stage: number): number {
  if (scaled <= stage) return (stage - scaled) / 2
  return Math.min(0, Math.max(stage - scaled, offset))
}

// The stage stays covered: never below the cover scale, centred along an axis
// the picture does not overfill, else no gap at either edge.
export function constrain(view: View, picture: Size, stage: Size): View {
  const scale = Math.max(view.scale, coverScale(picture, stage))
  return { scale, x: placed(view.x, picture.width * scale, stage.width), y: placed(view.y, picture.height * scale, stage.height) }
}

export function initialView(picture: Size, stage: Size): View {
  const scale = coverScale(picture, stage)
  return { scale, x: (stage.width - picture.width * scale) / 2, y: (stage.height - picture.height * scale) / 2 }
}

// Zooming keeps the point under the stage's centre where it is; the scale
// stays within the slider's range.
export function zoomTo(view: View, scale: number, picture: Size, stage: Size): View {
  const cover = coverScale(picture, stage)
  const next = Math.min(cover * ZoomRange, Math.max(cover, scale))
  const keep = (offset: number, size: number) => size / 2 - (size / 2 - offset) * (next / view.scale)
  return constrain({ scale: next, x: keep(view.x, stage.width), y: keep(view.y, stage.height) }, picture, stage)
}

export const moved = (view: View, dx: number, dy: number, picture: Size, stage: Size): View => constrain({ ...view, x: view.x + dx, y: view.y + dy }, picture, stage)

export const turned = (rotation: number, degrees: number): number => (((rotation + degrees) % 360) + 360) % 360

// What is drawn for one rendition: a white canvas of the output size turned
// about its centre, the picture placed and sized as on the stage, stretched
// to the output.
export interface PaintPlan {
  width: number
  height: number
  degrees: number
  x: number
  y: number
  drawWidth: number
  drawHeight: number
}

export function paintPlan(view: View, picture: Size, spec: RenditionSpec, degrees: number): PaintPlan {
  const across = spec.output.width / spec.stage.width
  const down = spec.output.height / spec.stage.height
  return {
    width: spec.output.width,
    height: spec.output.height,
    degrees,
    x: view.x * across,
    y: view.y * down,
    drawWidth: picture.width * view.scale * across,
    drawHeight: picture.height * view.scale * down,
  }
}

export interface Encoding {
  type: string
  quality?: number
}

// PNG and WebP sources keep their type; everything else becomes a JPEG.
export function encodingOf(sourceType: string): Encoding {
  if (sourceType === 'image/png' || sourceType === 'image/webp') return { type: sourceType }
  return { type: 'image/jpeg', quality: 0.92 }
}
