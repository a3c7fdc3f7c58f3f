import { describe, expect, it } from 'vitest'
import { constrain, coverScale, encodingOf, initialView, moved, paintPlan, Renditions, turned, zoomTo } from './cropGeometry.ts'
import { paintRendition, type Canvas, type Surface } from './renditionPainter.ts'

const cloudStage = { width: 280, height: 280 }
const shopStage = { width: 260, height: 325 }
const wide = { width: 2000, height: 1000 }

describe('renditions', () => {
  it('are the small square one first, then the shop portrait, with their labels, sizes and stages', () => {
    expect(Renditions.map((spec) => [spec.rendition, spec.label, spec.output, spec.stage])).toEqual([
      ['cloud', 'Quillmar Business Solution', { width: 125, height: 125 }, cloudStage],
      ['ecommerce', 'E-commerce', { width: 930, height: 1163 }, shopStage],
    ])
  })
})

describe('crop geometry', () => {
  it.each([
    ['a 2,000 × 1,000 picture on the square stage', wide, cloudStage, 0.28, { x: -140, y: 0 }],
    ['a 2,000 × 1,000 picture on the portrait stage', wide, shopStage, 0.325, { x: -195, y: 0 }],
    ['a small tall picture', { width: 100, height: 400 }, cloudStage, 2.8, { x: 0, y: -420 }],
  ])('%s opens at the cover scale, centred', (_case, picture, stage, scale, at) => {
    const view = initialView(picture, stage)
    expect(view.scale).toBeCloseTo(scale, 10)
    expect(view.x).toBeCloseTo(at.x, 10)
    expect(view.y).toBeCloseTo(at.y, 10)
    expect(coverScale(picture, stage)).toBeCloseTo(scale, 10)
  })

  it.each([
    ['below the cover scale goes back to it', { scale: 0.1, x: -20, y: 5 }, { scale: 0.28, x: -20, y: 0 }],
    ['an edge pulled inside the stage goes back to it', { scale: 0.28, x: 50, y: 0 }, { scale: 0.28, x: 0, y: 0 }],
    ['the far edge pulled inside goes back to it', { scale: 0.28, x: -400, y: 0 }, { scale: 0.28, x: -280, y: 0 }],
    ['an axis the picture only just fills is centred', { scale: 0.28, x: -100, y: -30 }, { scale: 0.28, x: -100, y: 0 }],
    ['inside the limits nothing moves', { scale: 0.56, x: -300, y: -100 }, { scale: 0.56, x: -300, y: -100 }],
  ])('%s', (_case, view, expected) => {
    expect(constrain(view, wide, cloudStage)).toEqual(expected)
  })

  it('zooms about the stage centre, between the cover scale and four times it', () => {
    const start = initialView(wide, cloudStage)
    // The stage centre (140, 140) shows picture point (1000, 500) before and after.
    const twice = zoomTo(start, 0.56, wide, cloudStage)
    expect(twice).toEqual({ scale: 0.56, x: 140 - 1000 * 0.56, y: 140 - 500 * 0.56 })
    expect(zoomTo(start, 0.01, wide, cloudStage).scale).toBeCloseTo(0.28, 10)
    expect(zoomTo(start, 5, wide, cloudStage).scale).toBeCloseTo(1.12, 10)
  })

  it('drags by the pointer’s travel and stops at the edges', () => {
    const start = initialView(wide, cloudStage)
    expect(moved(start, 40, 25, wide, cloudStage)).toEqual({ scale: 0.28, x: -100, y: 0 })
    expect(moved(start, 500, 0, wide, cloudStage).x).toBe(0)
  })

  it.each([
    [0, 90, 90],
    [270, 90, 0],
    [0, -90, 270],
    [45, -90, 315],
  ])('turning %i by %i gives %i', (from, by, to) => {
    expect(turned(from, by)).toBe(to)
  })

  it.each([
    ['image/png', { type: 'image/png' }],
    ['image/webp', { type: 'image/webp' }],
    ['image/gif', { type: 'image/jpeg', quality: 0.92 }],
    ['image/jpeg', { type: 'image/jpeg', quality: 0.92 }],
    ['', { type: 'image/jpeg', quality: 0.92 }],
  ])('a %s source is saved as %o', (source, encoding) => {
    expect(encodingOf(source)).toEqual(encoding)
  })
})

function recordingCanvas(blob: Blob | null = new Blob(['x'], { type: 'image/png' })) {
  const calls: unknown[][] = []
  const surface: Surface = {
    set fillStyle(value: string) {
      calls.push(['fillStyle', value])
    },
    get fillStyle() {
      return ''
    },
    fillRect: (...args) => calls.push(['fillRect', ...args]),
    translate: (...args) => calls.push(['translate', ...args]),
    rotate: (...args) => calls.push(['rotate', ...args]),
    drawImage: (_image, ...args) => calls.push(['drawImage', ...args]),
  }
  const made: unknown[][] = []
  const make = (width: number, height: number): Canvas => {
    made.push([width, height])
    return { getContext: () => surface, toBlob: (done, type, quality) => { calls.push(['toBlob', type, quality]); done(blob) } }
  }
  return { calls, made, make }
}

const picture = {} as CanvasImageSource
const shop = Renditions[1]

describe('painting a rendition', () => {
  it('fills the output white, turns it about its centre and draws the picture scaled from the stage', async () => {
    const canvas = recordingCanvas()
    const view = { scale: 0.5, x: -130, y: -10 }
    const painted = await paintRendition(picture, paintPlan(view, wide, shop, 90), { type: 'image/jpeg', quality: 0.92 }, canvas.make)
    expect(painted.ok).toBe(true)
    expect(canvas.made).toEqual([[930, 1163]])
    const across = 930 / 260
    const down = 1163 / 325
    expect(canvas.calls).toEqual([
      ['fillStyle', '#ffffff'],
      ['fillRect', 0, 0, 930, 1163],
      ['translate', 465, 581.5],
      ['rotate', Math.PI / 2],
      ['translate', -465, -581.5],
      ['drawImage', -130 * across, -10 * down, 2000 * 0.5 * across, 1000 * 0.5 * down],
      ['toBlob', 'image/jpeg', 0.92],
    ])
  })

  it.each([
    ['no picture yet', null, recordingCanvas().make, 'Image is not ready.'],
    ['no drawing context', picture, () => ({ getContext: () => null, toBlob: () => undefined }), 'Canvas is not available.'],
    ['no encoded picture', picture, recordingCanvas(null).make, 'Unable to generate cropped image.'],
    ['a drawing failure', picture, () => { throw new Error('tainted canvas') }, 'Unable to save image.'],
  ] as const)('%s fails with its text', async (_case, source, make, text) => {
    const plan = paintPlan({ scale: 0.28, x: -140, y: 0 }, wide, Renditions[0], 0)
    expect(await paintRendition(source, plan, { type: 'image/png' }, make)).toEqual({ ok: false, error: text })
  })
})
