import { readFile } from 'node:fs/promises'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { catalogueShot, openCataloguePage, type Chromium } from '../support/cataloguePage.ts'
import { servedPage } from '../support/servedPage.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage()
let chromium: Chromium | null = null
let page: Page

beforeEach(async () => {
  ;({ chromium, page } = await openCataloguePage(served.site.origin, () => {
    // The browser's print dialog only records the document it would print.
    window.print = () => {
      const top = window.top as unknown as { __printed?: string[] }
      top.__printed = [...(top.__printed ?? []), document.documentElement.outerHTML]
    }
  }))
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const catalogue = () => served.service.screens.catalogue
const shot = (name: string) => catalogueShot(page, name)

describe('the product catalogue in Chromium', () => {
  it('takes keys typed outside inputs into the search and Escape clears it', async () => {
    await page.getByRole('heading', { name: 'Products & Services' }).click()
    await page.keyboard.type('brea')
    const search = page.getByPlaceholder('Search products by name, code, category…')
    await expect.poll(() => search.inputValue()).toBe('brea')
    await page.getByRole('tab', { name: /^All/ }).waitFor()
    expect(await page.getByText('Milk 1L').count()).toBe(0)
    await page.keyboard.press('Escape')
    await expect.poll(() => search.inputValue()).toBe('')
    await shot('products-list')
  })

  it('creates a product after showing the validation texts', async () => {
    await page.getByRole('button', { name: 'New Product' }).click()
    await page.getByRole('heading', { name: 'New Product' }).waitFor()
    await page.getByRole('button', { name: 'Create Product' }).click()
    for (const text of ['Code is required', 'Description is required', 'Category is required', 'Manufacturer is required']) await page.getByText(text).waitFor()
    await page.getByRole('heading', { name: 'New Product' }).scrollIntoViewIfNeeded()
    await shot('product-form')
    await page.getByLabel('Code', { exact: true }).fill('HNY')
    await page.getByLabel('Description').fill('Honey 500g')
    await page.getByRole('combobox', { name: 'Category', exact: true }).selectOption({ label: 'Groceries' })
    await page.getByRole('combobox', { name: 'Manufacturer', exact: true }).selectOption({ label: 'Harvest Mills' })
    await page.getByLabel('Cost').fill('1000')
    await page.getByLabel('Markup %').fill('25')
    await expect.poll(() => page.getByLabel('Price', { exact: true }).inputValue()).toBe('1250.00')
    await page.getByRole('button', { name: 'Create Product' }).click()
    await page.getByRole('heading', { name: 'Products & Services' }).waitFor()
    await page.getByText('Honey 500g', { exact: true }).first().waitFor()
    const created = catalogue().writes.filter((write) => write.path === '/products')
    expect(created).toHaveLength(1)
    expect(created[0].body).toMatchObject({ code: 'HNY', description: 'Honey 500g', price: 1250, cost: 1000, markup: 25, unit: 'PCS', categoryId: 1, manufacturerId: 2 })
  })

  it('applies a bulk setting to two rows and shows the affected count', async () => {
    await page.getByRole('tab', { name: /^All/ }).click()
    await page.getByLabel(readAs('Select Bread loaf')).check()
    await page.getByLabel(readAs('Select Sugar 1kg')).check()
    await page.getByText('2 products selected').waitFor()
    await page.getByRole('toolbar', { name: 'Selected products' }).getByRole('button', { name: 'Settings' }).click()
    await page.getByRole('group', { name: 'Online' }).getByLabel('Apply ON').check()
    await page.getByRole('button', { name: 'Apply' }).click()
    await toast(page, 'Settings updated on 2 products (online ON).').waitFor()
    const online = catalogue().products.filter((product) => product.online).map((product) => product.description)
    expect(online.sort()).toEqual(['Bread loaf', 'Sugar 1kg'])
    expect(catalogue().writes.filter((write) => write.path === '/products/bulk/settings')).toHaveLength(1)
  })

  it('downloads products.csv of the current view', async () => {
    await page.getByRole('tab', { name: /^All/ }).click()
    const download = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Download CSV' }).click()
    const file = await download
    expect(file.suggestedFilename()).toBe('products.csv')
    const text = await readFile(await file.path(), 'utf8')
    expect(text.split('\n')[0]).toBe('"Code","Name","Category","Price","Cost Price","Markup %","Active","Taxable"')
    expect(text).toContain('"RCE50","Rice 50kg ""bag""","Groceries","65000","58000"')
  })

  it('deletes a product and restores it from the Inactive tab', async () => {
    await page.getByRole('tab', { name: /^All/ }).click()
    await page.getByRole('button', { name: readAs('Actions for Rice 50kg "bag"') }).click()
    await page.getByRole('menuitem', { name: 'Delete Product' }).click()
    await page.getByText(readAs('Are you sure you want to delete "Rice 50kg "bag""?')).waitFor()
    await page.getByRole('alertdialog').getByRole('button', { name: 'Delete' }).click()
    await toast(page, '"Rice 50kg "bag"" deleted.').waitFor()
    expect(catalogue().products.find((product) => product.code === 'RCE50')?.active).toBe(false)
    await page.getByRole('tab', { name: /^Inactive/ }).click()
    await page.getByRole('button', { name: readAs('Actions for Rice 50kg "bag"') }).click()
    await page.getByRole('menuitem', { name: 'Restore Product' }).click()
    await page.getByRole('alertdialog').getByRole('button', { name: 'Restore' }).click()
    await toast(page, '"Rice 50kg "bag"" restored.').waitFor()
    expect(catalogue().products.find((product) => product.code === 'RCE50')?.active).toBe(true)
  })

  it('prints labels through the browser dialog', async () => {
    await page.getByRole('tab', { name: /^All/ }).click()
    await page.getByLabel(readAs('Select Milk 1L')).check()
    await page.getByRole('toolbar', { name: 'Selected products' }).getByRole('button', { name: 'Print Labels' }).click()
    await page.getByRole('heading', { name: 'Print Labels — 1 product' }).waitFor()
    await page.getByLabel('Copies per product').fill('2')
    await page.getByRole('button', { name: 'Print 2 labels' }).click()
    await page.waitForFunction(() => ((window as unknown as { __printed?: string[] }).__printed ?? []).length === 1)
    const [printed] = await page.evaluate(() => (window as unknown as { __printed: string[] }).__printed)
    expect(printed).toContain('Product labels')
    expect(printed.match(/class="slip"/g)).toHaveLength(2)
    expect(printed).toContain('MLK1')
    await page.getByRole('heading', { name: 'Print Labels — 1 product' }).waitFor({ state: 'hidden' })
  })
})
