import { describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { browserPage } from '../support/browserPage.ts'
import { catalogueShot } from '../support/cataloguePage.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'cataloguer'))
const imageData = () => served.service.screens.catalogue.images
const images = (productId = 101) => imageData().images.filter((image) => image.productId === productId)

// A 600 × 300 PNG drawn by the browser itself: red on the left, blue on the right.
const drawnPicture = async (page: Page): Promise<Buffer> => Buffer.from((await drawnAddress(page)).split(',')[1] ?? '', 'base64')

function drawnAddress(page: Page): Promise<string> {
  return page.evaluate(() => {
    const canvas = document.createElement('canvas')
    canvas.width = 600
    canvas.height = 300
    const surface = canvas.getContext('2d')
    if (!surface) throw new Error('no canvas')
    surface.fillStyle = '#d22'
    surface.fillRect(0, 0, 300, 300)
    surface.fillStyle = '#22d'
    surface.fillRect(300, 0, 300, 300)
    return canvas.toDataURL('image/png')
  })
}

// The size of a picture the fake holds, decoded by the browser.
const sizeOf = (page: Page, address: string) =>
  page.evaluate(async (source) => {
    const picture = new Image()
    picture.src = source
    await picture.decode()
    return [picture.naturalWidth, picture.naturalHeight]
  }, address)

// The open editor: one control pressed, then saved.
async function recut(page: Page, control: string) {
  const editor = page.getByRole('dialog', { name: 'Crop Product Image' })
  await editor.getByRole('button', { name: control }).click()
  await editor.getByRole('button', { name: 'Save' }).click()
  await editor.waitFor({ state: 'detached' })
}

async function openManager(page: Page) {
  await openPath(page, '/administrative/products/products/details/101')
  await page.getByRole('button', { name: 'Images', exact: true }).click()
  return page.getByRole('dialog', { name: 'Manage Product Images' })
}

describe('product images in Chromium', () => {
  it('uploads a chosen picture through the crop editor as both renditions and shows it', async () => {
    const { page } = browser
    const manager = await openManager(page)
    await manager.getByRole('tab', { name: 'Upload Images' }).click()
    await manager.getByText('Select multiple files to crop and upload them one after another.').waitFor()
    await catalogueShot(page, 'upload-images')
    await manager.getByLabel('Image files').setInputFiles([{ name: 'shelf.png', mimeType: 'image/png', buffer: await drawnPicture(page) }])
    const editor = page.getByRole('dialog', { name: 'Crop Product Image' })
    const stage = editor.getByRole('application', { name: 'Picture position' })
    await stage.waitFor()
    await editor.getByRole('button', { name: 'Zoom in' }).click()
    const box = await stage.boundingBox()
    if (!box) throw new Error('no stage')
    await page.mouse.move(box.x + 140, box.y + 140)
    await page.mouse.down()
    await page.mouse.move(box.x + 200, box.y + 150, { steps: 5 })
    await page.mouse.up()
    await editor.getByRole('tab', { name: 'E-commerce (930 × 1163)' }).click()
    await editor.getByRole('button', { name: 'Rotate right' }).click()
    await editor.getByText('90°').waitFor()
    await catalogueShot(page, 'crop-editor')
    // A click beside the editor leaves it open.
    await page.mouse.click(5, 5)
    await editor.getByRole('button', { name: 'Save' }).click()
    await editor.waitFor({ state: 'detached' })
    await manager.getByRole('tab', { name: 'Existing Images' }).click()
    await manager.getByText('shelf.png').waitFor()
    await manager.getByRole('img', { name: 'shelf.png' }).waitFor()
    await catalogueShot(page, 'image-manager')
    // The product's picture stays inside the header's icon box, clear of the title.
    await page.keyboard.press('Escape')
    await manager.waitFor({ state: 'detached' })
    const icon = page.locator('.page-header__icon')
    const shown = icon.locator(':scope > *')
    await shown.waitFor()
    const [frame, picture, title] = await Promise.all([icon.boundingBox(), shown.boundingBox(), page.getByRole('heading', { level: 1 }).boundingBox()])
    expect(picture && frame && picture.width <= frame.width && picture.height <= frame.height).toBe(true)
    expect(picture && title && picture.x + picture.width <= title.x).toBe(true)
    await catalogueShot(page, 'product-detail')
    const saved = images().at(-1)
    expect(saved).toMatchObject({ originalFileName: 'shelf.png', isDefault: false, renditions: { cloud: { fileName: 'shelf.png', type: 'image/png' }, ecommerce: { fileName: 'shelf.png', type: 'image/png' } } })
    expect(await sizeOf(page, saved?.renditions?.cloud.address ?? '')).toEqual([125, 125])
    expect(await sizeOf(page, saved?.renditions?.ecommerce.address ?? '')).toEqual([930, 1163])
  })

  it('edits the uploaded image: the new cut replaces the old one', async () => {
    const { page } = browser
    const old = images().find((image) => image.originalFileName === 'shelf.png')
    const manager = await openManager(page)
    await manager.getByRole('listitem').filter({ hasText: 'shelf.png' }).getByRole('button', { name: 'Edit' }).click()
    await recut(page, 'Rotate left')
    await manager.getByRole('img', { name: 'shelf.png' }).waitFor()
    const shelves = images().filter((image) => image.originalFileName === 'shelf.png')
    expect(shelves).toHaveLength(1)
    expect(shelves[0]?.id).not.toBe(old?.id)
    expect(shelves[0]?.renditions?.cloud.fileName).toBe('shelf.png')
  })

  it('edits a brand image on the brand details page: the new cut becomes the brand default', async () => {
    const { page } = browser
    const address = await drawnAddress(page)
    imageData().images.push({ id: 40, productId: 105, imageId: 40, originalFileName: 'tee-s.png', isDefault: true, cloudPath: '', cloudUrl: address })
    const brand = served.service.screens.catalogue.brands.find((entry) => entry.id === 7)
    if (brand) brand.defaultImageId = 40
    await openPath(page, '/administrative/products/products/brand/7')
    await page.getByRole('heading', { name: 'Brand Images (1)' }).waitFor()
    await page.getByRole('listitem').filter({ hasText: 'TEE-S' }).getByRole('button', { name: 'Edit' }).click()
    await recut(page, 'Zoom in')
    await page.getByRole('heading', { name: 'Brand Images (1)' }).waitFor()
    await catalogueShot(page, 'brand-images')
    const replaced = images(105)
    expect(replaced).toMatchObject([{ originalFileName: 'TEE-S-image.jpg', isDefault: true, renditions: { cloud: { fileName: 'TEE-S-image.jpg', type: 'image/png' } } }])
    expect(brand?.defaultImageId).toBe(replaced[0]?.id)
  })
})
