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
  ;({ chromium, page } = await openCataloguePage(served.site.origin))
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const catalogue = () => served.service.screens.catalogue
const shot = (name: string) => catalogueShot(page, name)

describe('brands, attributes and inline choices in Chromium', () => {
  it('creates a product with a new category, an attribute item and an expense category', async () => {
    await page.getByRole('button', { name: 'New Product' }).click()
    await page.getByRole('heading', { name: 'New Product' }).waitFor()
    await page.getByLabel('Code', { exact: true }).fill('SCK')
    await page.getByLabel('Description').fill('Socks')
    await page.getByRole('button', { name: 'Add Category' }).click()
    const dialog = page.getByRole('dialog', { name: 'Add Category' })
    await dialog.getByLabel('Category Name').fill('Hosiery')
    // Nothing is sent while the department is empty.
    expect(await dialog.getByRole('button', { name: 'Add Category' }).isDisabled()).toBe(true)
    await dialog.getByRole('combobox', { name: 'Department' }).selectOption({ label: 'Apparel' })
    await dialog.getByRole('button', { name: 'Add Category' }).click()
    await dialog.waitFor({ state: 'hidden' })
    await expect.poll(() => page.getByRole('combobox', { name: 'Category', exact: true }).locator('option:checked').textContent()).toBe('Hosiery')
    await page.getByRole('combobox', { name: 'Manufacturer', exact: true }).selectOption({ label: 'Harvest Mills' })
    await page.getByRole('combobox', { name: 'Expense Category' }).selectOption({ label: 'Cleaning supplies' })
    await page.getByRole('group', { name: 'Size' }).getByLabel('M').check()
    await page.getByRole('group', { name: 'Colour' }).getByLabel('Blue').check()
    await shot('product-form-choices')
    await page.getByRole('button', { name: 'Create Product' }).click()
    await page.getByRole('heading', { name: 'Products & Services' }).waitFor()
    const hosiery = catalogue().categories.find((entry) => entry.name === 'Hosiery')
    expect(hosiery?.departmentId).toBe(2)
    const created = catalogue().writes.filter((write) => write.path === '/products')
    expect(created.at(-1)?.body).toMatchObject({ code: 'SCK', categoryId: hosiery?.id, manufacturerId: 2, expenseCategoryId: 5, tagItemIds: [12, 22] })
  })

  it('shows a refused inline create in its dialog and keeps what was typed', async () => {
    const before = catalogue().writes.filter((write) => write.path === '/products').length
    await page.getByRole('button', { name: 'New Product' }).click()
    // A form that could be saved as it stands, so a submit leaking out of the dialog would save it.
    await page.getByLabel('Code', { exact: true }).fill('JAM')
    await page.getByLabel('Description').fill('Jam')
    await page.getByRole('combobox', { name: 'Category', exact: true }).selectOption({ label: 'Groceries' })
    await page.getByRole('combobox', { name: 'Manufacturer', exact: true }).selectOption({ label: 'Harvest Mills' })
    await page.getByRole('button', { name: 'Add Category' }).click()
    const dialog = page.getByRole('dialog', { name: 'Add Category' })
    await dialog.getByLabel('Category Name').fill('Bakery')
    await dialog.getByRole('combobox', { name: 'Department' }).selectOption({ label: 'Food' })
    await dialog.getByRole('button', { name: 'Add Category' }).click()
    await dialog.getByText('A category with this name already exists.').waitFor()
    expect(await dialog.getByLabel('Category Name').inputValue()).toBe('Bakery')
    // The product form behind it was not submitted.
    expect(catalogue().writes.filter((write) => write.path === '/products')).toHaveLength(before)
  })

  it('filters by attribute items', async () => {
    await page.getByRole('tab', { name: /^All/ }).click()
    await page.getByRole('button', { name: /filter/i }).first().click()
    await page.getByRole('group', { name: 'Attribute: Size' }).getByLabel('M').check()
    await shot('filters')
    await page.getByRole('button', { name: 'Apply' }).click()
    await page.getByText('Tee shirt M').first().waitFor()
    expect(await page.getByText('Tee shirt S').count()).toBe(0)
    expect(await page.getByText('Milk 1L').count()).toBe(0)
  })

  it('opens a brand and adds only the missing variants to it', async () => {
    await page.getByRole('button', { name: 'Brand' }).first().click()
    await page.getByRole('menuitem', { name: 'View Brand' }).click()
    await page.getByRole('heading', { name: 'Brand Details' }).waitFor()
    await page.getByText('Variant Products (2)').waitFor()
    await page.getByText('No images uploaded for this brand\'s products yet.').waitFor()
    await shot('brand-details')
    await page.getByRole('button', { name: 'Add Variants' }).click()
    await page.getByRole('group', { name: 'Size' }).getByLabel('S').check()
    await page.getByRole('group', { name: 'Size' }).getByLabel('L').check()
    await page.getByRole('group', { name: 'Colour' }).getByLabel('Red').check()
    await page.getByRole('button', { name: 'Next' }).click()
    // Tee shirt S in Red exists already: only L in Red is new.
    await page.getByText('Tee shirt - L / Red').waitFor()
    expect(await page.getByText('Tee shirt - S / Red').count()).toBe(0)
    expect(await page.getByText('Existing').count()).toBe(2)
    await shot('variant-review')
    await page.getByRole('button', { name: 'Next' }).click()
    await page.getByLabel('Cost', { exact: true }).fill('100')
    await page.getByLabel('Markup %', { exact: true }).fill('30')
    await page.getByRole('button', { name: 'Apply' }).click()
    await expect.poll(() => page.getByLabel(readAs('Price of Tee shirt - L / Red')).inputValue()).toBe('130.00')
    await shot('variant-pricing')
    await page.getByRole('button', { name: 'Add 1 Variant' }).click()
    await toast(page, '1 variant added to "Tee shirt".').waitFor()
    await page.getByText('Variant Products (3)').waitFor()
    const sent = catalogue().writes.filter((write) => write.path === '/brands/7/variants')
    expect(sent).toHaveLength(1)
    expect(sent[0]?.body).toMatchObject({ unit: 'PCS', variants: [{ description: 'Tee shirt - L / Red', costPrice: 100, price: 130, tagPairs: [{ tagId: 1, tagItemId: 13 }, { tagId: 2, tagItemId: 21 }] }] })
  })

  it('creates a brand with its variants after the brand fields are valid', async () => {
    await page.getByRole('button', { name: 'Product with Variants' }).click()
    await page.getByRole('group', { name: 'Colour' }).getByLabel('Red').check()
    await page.getByRole('group', { name: 'Colour' }).getByLabel('Blue').check()
    await page.getByRole('button', { name: 'Create Attribute' }).click()
    const attribute = page.getByRole('dialog', { name: 'Create Attribute' })
    await attribute.getByLabel('Attribute Name').fill('Fit')
    await attribute.getByLabel('Values').fill('Slim\nRegular')
    await attribute.getByRole('button', { name: 'Create Attribute' }).click()
    await attribute.waitFor({ state: 'hidden' })
    // Every value of the new attribute is chosen.
    expect(await page.getByRole('group', { name: 'Fit' }).getByLabel('Regular').isChecked()).toBe(true)
    await expect.poll(() => page.getByLabel('Code', { exact: true }).inputValue()).toBe('B02')
    await page.getByRole('button', { name: 'Next' }).click()
    for (const text of ['Name is required', 'Manufacturer is required', 'Category is required']) await page.getByText(text).waitFor()
    await page.getByLabel('Name', { exact: true }).fill('Cap')
    await page.getByRole('combobox', { name: 'Manufacturer', exact: true }).selectOption({ label: 'Dornvale Foods' })
    await page.getByRole('combobox', { name: 'Category', exact: true }).selectOption({ label: 'Clothing' })
    await page.getByRole('button', { name: 'Next' }).click()
    await page.getByText('Cap - Blue / Regular').waitFor()
    await page.getByRole('button', { name: 'Next' }).click()
    await page.getByRole('button', { name: 'Create 4 Variants' }).click()
    await page.getByRole('heading', { name: 'Brand Details' }).waitFor()
    await page.getByText('Variant Products (4)').waitFor()
    const sent = catalogue().writes.filter((write) => write.path === '/brands/with-variants')
    expect(sent).toHaveLength(1)
    expect(sent[0]?.body).toMatchObject({
      brand: { code: 'B02', description: 'Cap', manufacturerId: 1, categoryId: 3 },
      variants: [
        { code: 'B021', description: 'Cap - Red / Slim' },
        { code: 'B022', description: 'Cap - Red / Regular' },
        { code: 'B023', description: 'Cap - Blue / Slim' },
        { code: 'B024', description: 'Cap - Blue / Regular' },
      ],
    })
  })

  it('renames a brand after the review of its product names and confirms a changed flag', async () => {
    const variants = catalogue().products.filter((item) => item.brandId === 7)
    await page.getByRole('button', { name: 'Brand' }).first().click()
    await page.getByRole('menuitem', { name: 'Edit Brand' }).click()
    const editor = page.getByRole('dialog', { name: 'Edit Brand' })
    await editor.getByLabel('Name', { exact: true }).fill('')
    await editor.getByRole('button', { name: 'Save Changes' }).click()
    await editor.getByText('Name is required').waitFor()
    await editor.getByLabel('Name', { exact: true }).fill('T-shirt')
    await editor.getByLabel('Online').check()
    await editor.getByRole('button', { name: 'Save Changes' }).click()
    const review = page.getByRole('dialog', { name: 'Review Product Names' })
    await expect.poll(() => review.getByLabel(readAs('New name of TEE-S')).inputValue()).toBe('T-shirt S')
    await review.getByLabel(readAs('New name of TEE-S')).fill('')
    expect(await review.getByRole('button', { name: 'Confirm & Save' }).isDisabled()).toBe(true)
    await review.getByRole('button', { name: 'Apply brand name to all' }).click()
    await review.getByLabel(readAs('New name of TEE-M')).fill('T-shirt Medium')
    await shot('brand-rename-review')
    await review.getByRole('button', { name: 'Confirm & Save' }).click()
    await page.getByText(readAs(`This will update settings for ${String(variants.length)} products under "T-shirt". Continue?`)).waitFor()
    await page.getByRole('alertdialog').getByRole('button', { name: 'Continue' }).click()
    await toast(page, '"T-shirt" saved.').waitFor()
    const sent = catalogue().writes.filter((write) => write.path === '/brands/7')
    expect(sent).toHaveLength(1)
    const body = sent[0]?.body as Record<string, unknown>
    expect(body).toMatchObject({ code: 'TEE', description: 'T-shirt', online: true })
    // Only the changed flag travels.
    expect(Object.keys(body).filter((key) => ['taxable', 'watched', 'allowFractions', 'rawMaterial', 'produce'].includes(key))).toEqual([])
    expect(body.productDescriptionUpdates).toEqual(expect.arrayContaining([{ productId: 105, description: 'T-shirt S' }, { productId: 106, description: 'T-shirt Medium' }]))
    expect(catalogue().products.find((item) => item.id === 106)?.description).toBe('T-shirt Medium')
  })
})
