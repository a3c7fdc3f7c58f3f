import { describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { browserPage } from '../support/browserPage.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'cataloguer'))

const ProductsPath = '/administrative/products/products'
const catalogue = () => served.service.screens.catalogue

const shot = async (page: Page, name: string) => {
  const folder = process.env.QUILLMAR_CATALOGUE_SHOTS
  if (folder) await page.screenshot({ path: `${folder}/${name}.png` })
}

describe('the service form in Chromium', () => {
  it('creates a service with an attached product after showing the validation texts', async () => {
    const { page } = browser
    await openPath(page, `${ProductsPath}/services/create`)
    await page.getByRole('heading', { name: 'New Service' }).waitFor()
    await page.getByRole('button', { name: 'Save Service' }).click()
    for (const text of ['Code is required', 'Description is required', 'Department is required']) await page.getByText(text).waitFor()
    await page.getByRole('button', { name: 'Generate code' }).click()
    expect(await page.getByLabel('Code', { exact: true }).inputValue()).toMatch(/^78277\d+$/)
    await page.getByLabel('Description').fill('Gift box')
    await page.getByRole('combobox', { name: 'Department' }).selectOption({ label: 'Food' })
    await page.getByLabel('Price', { exact: true }).fill('1500')
    await page.getByRole('listbox', { name: 'Products to attach' }).getByRole('option', { name: /Milk 1L/ }).click()
    await page.getByLabel('Quantity').fill('2')
    expect(await page.getByText('Code is required').count()).toBe(0)
    await shot(page, 'service-form')
    await page.getByRole('button', { name: 'Save Service' }).click()
    await toast(page, '"Gift box" saved.').waitFor()
    const created = catalogue().services.find((service) => service.description === 'Gift box')
    expect(created).toMatchObject({ departmentId: 1, price: 1500, cost: 0, active: true, products: [{ productId: 101, quantity: 2 }] })
    expect(catalogue().writes.filter((write) => write.path === '/services')).toHaveLength(1)
  })

  it('edits a service from the Services tab and keeps its attached products', async () => {
    const { page } = browser
    await openPath(page, ProductsPath)
    await page.getByRole('tab', { name: /^Services/ }).click()
    await page.getByText('Gift wrapping').click()
    await page.getByRole('heading', { name: 'Edit Service' }).waitFor()
    await page.getByRole('button', { name: readAs('Remove Bread loaf') }).waitFor()
    await page.getByLabel('Price', { exact: true }).fill('600')
    await page.getByRole('button', { name: 'Save Service' }).click()
    await toast(page, '"Gift wrapping" saved.').waitFor()
    expect(catalogue().services[0]).toMatchObject({ code: 'SVC1', price: 600, products: [{ productId: 102, quantity: 1 }] })
  })
})

describe('current stock on the product detail in Chromium', () => {
  it('adjusts a store to a final count once although the reply is lost: read back as recorded, sent once', async () => {
    const { page } = browser
    catalogue().stock.dropReplies.push('POST /stocks/adjustments')
    await openPath(page, `${ProductsPath}/details/101`)
    await page.getByRole('tab', { name: 'Current Stock' }).waitFor()
    await page.getByRole('button', { name: readAs('Adjust for this store: Back Store') }).click()
    const dialog = page.getByRole('dialog', { name: 'Adjust Stock' })
    await dialog.getByRole('option', { name: 'Damaged' }).waitFor({ state: 'attached' })
    await dialog.getByLabel('Final Count').fill('7.25')
    expect(await dialog.getByLabel('Adjust By').inputValue()).toBe('-2.75')
    await shot(page, 'adjust-stock')
    await dialog.getByRole('button', { name: 'Save Adjustment' }).click()
    await toast(page, 'No answer came back, but the service holds it. It was recorded. Stock of "Milk 1L" adjusted by -2.75.').waitFor()
    expect(catalogue().stock.adjustments).toHaveLength(1)
    expect(catalogue().stock.adjustments[0]).toMatchObject({ productId: 101, storeId: 1, adjustBy: -2.75 })
    await page.getByRole('row', { name: /Back Store\s+7\.25/ }).waitFor()
  })
})

describe('prices in Chromium', () => {
  it('changes the selling price through its markup from the row menu and saves one change list', async () => {
    const { page } = browser
    await openPath(page, ProductsPath)
    await page.getByRole('tab', { name: /^All/ }).click()
    await page.getByRole('button', { name: readAs('Actions for Bread loaf') }).click()
    await page.getByRole('menuitem', { name: 'Change Prices' }).click()
    const dialog = page.getByRole('dialog', { name: 'Prices — Bread loaf' })
    await dialog.getByLabel('Markup').fill('50')
    expect(await dialog.getByLabel('Selling Price').inputValue()).toBe('900.00')
    expect(await dialog.getByLabel('Cost').getAttribute('readonly')).not.toBeNull()
    await dialog.getByLabel(readAs('Override of Wholesale')).fill('700')
    await shot(page, 'price-editor')
    await dialog.getByRole('button', { name: 'Save Prices' }).click()
    await toast(page, 'Prices of "Bread loaf" saved.').waitFor()
    const saved = catalogue().writes.filter((write) => write.path === '/products/102/prices')
    expect(saved).toHaveLength(1)
    expect(saved[0].body).toEqual({
      outletId: expect.any(Number) as number,
      prices: [
        { type: 1, priceId: 102, label: 'Selling Price', oldPrice: 800, newPrice: 900, markup: 50 },
        { type: 3, priceId: 0, label: 'Wholesale', oldPrice: 720, newPrice: 700, profileId: 3 },
      ],
    })
    expect(catalogue().products.find((product) => product.id === 102)?.price).toBe(900)
  })

  it('sets a fixed price on two selected products', async () => {
    const { page } = browser
    await openPath(page, ProductsPath)
    await page.getByRole('tab', { name: /^All/ }).click()
    await page.getByLabel(readAs('Select Milk 1L')).check()
    await page.getByLabel(readAs('Select Sugar 1kg')).check()
    await page.getByRole('toolbar', { name: 'Selected products' }).getByRole('button', { name: 'Adjust Prices' }).click()
    const dialog = page.getByRole('dialog', { name: 'Adjust Prices — 2' })
    // The cataloguer may change selling prices but not costs.
    expect(await dialog.getByRole('radio').count()).toBe(3)
    await dialog.getByLabel(/Fixed Price/).check()
    await dialog.getByLabel('Selling Price', { exact: true }).fill('1999')
    await dialog.getByRole('button', { name: 'Apply' }).click()
    await toast(page, 'Prices adjusted on 2 products.').waitFor()
    const sent = catalogue().writes.filter((write) => write.path === '/products/bulk/markup')
    expect(sent.map((write) => write.body)).toEqual([{ productIds: [101, 104], markupType: 'Fixed', value: 1999 }])
  })
})
