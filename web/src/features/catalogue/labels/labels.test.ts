import { describe, expect, it } from 'vitest'
import { fakeRoutes, serveFakeService, service } from '../../../test/service.ts'
import { catalogueData, catalogueRoutes } from '../fakeRoutes.ts'
import { labelDocument } from './labelDocument.ts'
import { copiesOf, gapBelow, labelMetrics, labelSize } from './labelMetrics.ts'
import { labelPrice, limited, loadLabelPrices, offeredProfiles, pricingUnavailableText, unpricedCount } from './labelPrices.ts'
import { defaultLabelSettings, mergeLabelSettings } from './labelSettings.ts'

serveFakeService()

const auto = { fontName: '', fontPrice: '', fontBiz: '', fontBarH: '' }

describe('label metrics', () => {
  it('sizes a shelf label 58 mm wide: padding 2, price 26 pt, name 8 pt, bar height 19', () => {
    expect(labelMetrics('shelf', 58, null, auto)).toEqual({ paddingMm: 2, barWidth: 1.2, namePt: 8, pricePt: 26, storePt: 6, codePt: 6, barHeight: 19 })
  })

  it.each([
    ['a product label 72 × 30', 'product', 72, 30, 40],
    ['a custom height of 12 mm', 'product', 72, 12, 0],
    ['a shelf label 72 wide without height', 'shelf', 72, null, 24],
    ['a product label 72 wide without height', 'product', 72, null, 70],
  ] as const)('gives %s the bar height %s', (_, type, width, height, bar) => {
    expect(labelMetrics(type, width, height, auto).barHeight).toBe(bar)
  })

  it('takes the entered sizes over the automatic ones', () => {
    expect(labelMetrics('shelf', 72, null, { fontName: '14', fontPrice: '40', fontBiz: '9', fontBarH: '30' })).toMatchObject({ namePt: 14, pricePt: 40, storePt: 9, barHeight: 30 })
  })

  it.each([
    ['300 wide', { sizeId: 'custom', customW: '300', customH: '' }, { width: 210, height: null }],
    ['"abc" wide', { sizeId: 'custom', customW: 'abc', customH: '5' }, { width: 72, height: 10 }],
    ['the narrow roll', { sizeId: '58mm', customW: '', customH: '' }, { width: 58, height: null }],
    ['0 wide', { sizeId: 'custom', customW: '0', customH: '' }, null],
  ] as const)('reads a size of %s', (_, settings, expected) => {
    expect(labelSize(settings)).toEqual(expected)
  })

  it.each([
    [0, 1],
    ['abc', 1],
    [250, 100],
    ['3', 3],
  ])('prints %s copies as %s', (entered, copies) => {
    expect(copiesOf(entered)).toBe(copies)
  })

  it.each([
    ['an entry', '4', false, 4],
    ['an entry above 50', '80', false, 50],
    ['an empty entry under a middle field', '', false, 3],
    ['an empty entry under the last field', '', true, 0],
    ['a negative entry', '-1', false, 3],
  ])('spaces %s', (_, entry, last, gap) => {
    expect(gapBelow(entry, last, 3)).toBe(gap)
  })
})

describe('label settings', () => {
  it('merges the stored settings over the defaults; unreadable content gives the defaults', () => {
    expect(mergeLabelSettings('not json')).toEqual(defaultLabelSettings())
    expect(mergeLabelSettings({ labelAlign: 'middle', printerPurpose: 'fax', sizeId: '58mm', gaps: { price: 2 } })).toMatchObject({ labelAlign: 'left', printerPurpose: 'label', sizeId: '58mm', gaps: { store: '', name: '', price: '2', barcode: '' } })
  })
})

describe('label prices', () => {
  const products = [
    { id: 101, description: 'Milk 1L', code: 'MLK1', price: 1200 },
    { id: 999, description: 'Gone', code: 'X', price: 5 },
  ]

  it('runs at most six price requests at a time', async () => {
    let running = 0
    let peak = 0
    await limited(Array.from({ length: 20 }, (_, index) => index), 6, async () => {
      running += 1
      peak = Math.max(peak, running)
      await new Promise((resolve) => setTimeout(resolve, 2))
      running -= 1
    })
    expect(peak).toBe(6)
  })

  it('marks a failed product and blocks a profile price with the pricing-unavailable text', async () => {
    service.use(fakeRoutes(catalogueRoutes, catalogueData()))
    const prices = await loadLabelPrices(products)
    expect(prices.get(999)).toEqual({ failed: true, profiles: [] })
    expect(offeredProfiles(prices)).toEqual([{ profileId: 3, description: 'Wholesale' }])
    expect(labelPrice(products[0], 'profile-3', prices)).toBe(1080)
    expect(labelPrice(products[0], 'retail', prices)).toBe(1200)
    expect(unpricedCount(products, 'retail', prices)).toBe(0)
    expect(unpricedCount(products, 'profile-3', prices)).toBe(1)
  })

  it.each([
    [1, 'Cannot print with this profile: pricing is unavailable for 1 selected product. Choose Retail Price or update the missing profile prices.'],
    [3, 'Cannot print with this profile: pricing is unavailable for 3 selected products. Choose Retail Price or update the missing profile prices.'],
  ])('says pricing is unavailable for %s', (count, text) => {
    expect(pricingUnavailableText(count)).toBe(text)
  })
})

describe('the label document', () => {
  const content = { store: 'Corner <Shop>', name: `Tom's "Best" & more`, price: '₦1,200', code: 'MLK1' }

  it('escapes all five characters and prints copies on pages of the size', () => {
    const settings = { ...defaultLabelSettings(), sizeId: 'custom' as const, customW: '50', customH: '30' }
    const { html, labels } = labelDocument([content], 'product', settings, 50, 30, 2)
    expect(labels).toBe(2)
    expect(html).toContain('Corner &lt;Shop&gt;')
    expect(html).toContain('Tom&#39;s &quot;Best&quot; &amp; more')
    expect(html).toContain('size: 50mm 30mm')
    expect(html).toContain('<title>Product labels</title>')
    expect(html.match(/class="slip"/g)).toHaveLength(2)
  })

  it('leaves out the barcode of a label too low for it and a field without content', () => {
    const { html } = labelDocument([{ ...content, price: null }], 'product', defaultLabelSettings(), 72, 12, 1)
    expect(html).not.toContain('<svg')
    expect(html).not.toContain('class="price"')
    expect(html).toContain('size: 72mm 12mm')
  })

  it('draws the barcode and its code without a height', () => {
    const { html } = labelDocument([content], 'shelf', defaultLabelSettings(), 72, null, 1)
    expect(html).toContain('<svg')
    expect(html).toContain('<div class="code">MLK1</div>')
    expect(html).toContain('size: 72mm auto')
  })
})
