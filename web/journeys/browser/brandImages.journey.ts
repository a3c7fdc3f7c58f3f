import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { catalogueShot, openCataloguePage, type Chromium } from '../support/cataloguePage.ts'
import { servedPage } from '../support/servedPage.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage()
let chromium: Chromium | null = null
let page: Page

const catalogue = () => served.service.screens.catalogue
const shot = (name: string) => catalogueShot(page, name)

// A plain square per picture, so the screenshots show which one is where.
const Colours: Record<string, string> = { 'tee-s': '#c0392b', 'tee-m': '#2471a3', 'tee-m-back': '#1e8449' }
const picture = (name: string) => `<svg xmlns="http://www.w3.org/2000/svg" width="125" height="125"><rect width="125" height="125" fill="${Colours[name] ?? '#888'}"/><text x="62" y="70" font-size="18" fill="#fff" text-anchor="middle" font-family="sans-serif">${name}</text></svg>`

beforeEach(async () => {
  // The Tee shirt brand (7): one image on its S variant (the brand default), two on its M variant.
  const data = catalogue()
  data.images.images = data.images.images.filter((image) => image.productId !== 105 && image.productId !== 106)
  data.images.images.push(
    { id: 31, productId: 105, imageId: 41, originalFileName: 'tee-s.png', isDefault: true, cloudPath: 'images/tee-s.png' },
    { id: 32, productId: 106, imageId: 42, originalFileName: 'tee-m.png', isDefault: true, cloudPath: 'images/tee-m.png' },
    { id: 33, productId: 106, imageId: 43, originalFileName: 'tee-m-back.png', isDefault: false, cloudPath: 'images/tee-m-back.png' },
  )
  const brand = data.brands.find((entry) => entry.id === 7)
  if (brand) brand.defaultImageId = 31
  ;({ chromium, page } = await openCataloguePage(served.site.origin, undefined, (opened) =>
    opened.route('**/images/*.png', (route) => route.fulfill({ contentType: 'image/svg+xml', body: picture(new URL(route.request().url()).pathname.replace(/^.*\//, '').replace('.png', '')) })),
  ))
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const brandRowPicture = () => page.getByRole('img', { name: 'Tee shirt', exact: true })

describe('brand images in Chromium', () => {
  it('shows the brand default on the list, keeps it from removal, sets another and removes an image', async () => {
    await expect.poll(() => brandRowPicture().getAttribute('src')).toMatch(/\/images\/tee-s\.png$/)
    await page.getByRole('button', { name: 'Brand' }).first().click()
    await page.getByRole('menuitem', { name: 'View Brand' }).click()
    await page.getByText('Brand Images (3)').waitFor()
    const small = page.getByRole('listitem', { name: readAs('Image of TEE-S') })
    const medium = page.getByRole('listitem', { name: readAs('Image of TEE-M') })
    await small.getByText('Brand default image').waitFor()

    await small.getByRole('button', { name: 'Remove' }).click()
    await toast(page, 'This is the brand default image. Set another image as the brand default before deleting this one.').waitFor()
    expect(await page.getByRole('alertdialog').count()).toBe(0)

    await medium.first().getByRole('button', { name: 'Set as brand default' }).click()
    await medium.first().getByText('Brand default image').waitFor()
    await small.getByRole('button', { name: 'Set as brand default' }).waitFor()
    expect(catalogue().writes.filter((write) => write.path === '/brands/7/default-image').map((write) => write.body)).toEqual([{ productImageId: 32 }])
    await shot('brand-images')

    await medium.nth(1).getByRole('button', { name: 'Remove' }).click()
    const ask = page.getByRole('alertdialog')
    await ask.getByText('Remove this image?').waitFor()
    await ask.getByRole('button', { name: 'Remove' }).click()
    await page.getByText('Brand Images (2)').waitFor()
    expect(catalogue().images.images.filter((image) => image.productId === 106).map((image) => image.id)).toEqual([32])

    // The list's brand row now shows the new default.
    await page.goBack()
    await page.getByRole('heading', { name: 'Products & Services' }).waitFor()
    await expect.poll(() => brandRowPicture().getAttribute('src')).toMatch(/\/images\/tee-m\.png$/)
    await shot('brand-row-image')
  })
})
