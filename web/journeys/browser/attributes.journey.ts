import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { catalogueShot, openCataloguePage, type Chromium } from '../support/cataloguePage.ts'
import { servedPage } from '../support/servedPage.ts'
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
const stat = (label: string) => page.locator('.dp-stat', { has: page.getByText(label, { exact: true }) }).locator('.dp-stat-value')
const row = (name: string) => page.getByRole('row', { name: new RegExp(`^Items of \u2068?${name}\u2069? `) })

describe('the attributes page in Chromium', () => {
  it('searches by typing, creates an attribute, edits items and deletes an attribute after its questions', async () => {
    await page.getByRole('button', { name: 'Attributes' }).click()
    await page.getByRole('heading', { name: 'Manage Attributes' }).waitFor()
    await row('Material').waitFor()
    expect([await stat('Total Tags').textContent(), await stat('Multi-Select').textContent(), await stat('Single-Select').textContent()]).toEqual(['3', '1', '2'])

    // Keys typed outside any input reach this page's search, not the products list behind it.
    await page.getByRole('heading', { name: 'Manage Attributes' }).click()
    await page.keyboard.type('mat')
    await expect.poll(() => page.getByPlaceholder('Search attributes...').inputValue()).toBe('mat')
    await expect.poll(() => row('Size').count()).toBe(0)
    await page.keyboard.press('Escape')
    await row('Size').waitFor()

    await page.getByRole('button', { name: 'New Attribute' }).click()
    const form = page.getByRole('dialog', { name: 'New Attribute' })
    await form.getByRole('button', { name: 'Create Attribute' }).click()
    await form.getByText('Description is required').waitFor()
    await catalogueShot(page, 'attribute-form')
    await form.getByLabel('Description').fill('Fit')
    await form.getByLabel('Allow multiple selections').check()
    await form.getByRole('button', { name: 'Create Attribute' }).click()
    await row('Fit').getByText('Multi-Select').waitFor()
    await expect.poll(() => stat('Multi-Select').textContent()).toBe('2')

    await page.getByRole('button', { name: readAs('Items of Size') }).click()
    await page.getByText('Items in “Size”').waitFor()
    await page.getByRole('button', { name: 'Add Item' }).click()
    await page.getByLabel('New item of Size').fill('XL')
    await page.getByLabel('New item of Size').press('Enter')
    await page.getByRole('button', { name: readAs('Rename XL') }).waitFor()
    await page.getByRole('button', { name: readAs('Rename S') }).click()
    await page.getByLabel(readAs('New name of S')).fill('Small')
    await page.getByLabel(readAs('New name of S')).press('Enter')
    const ask = page.getByRole('alertdialog')
    await ask.getByText(readAs('Rename "S" to "Small"? This will update the name on 1 product.')).waitFor()
    await ask.getByRole('button', { name: 'Rename' }).click()
    await page.getByRole('button', { name: readAs('Rename Small') }).waitFor()
    await catalogueShot(page, 'attributes')

    await page.getByRole('button', { name: readAs('Delete Colour') }).click()
    await ask.getByText(readAs('Delete attribute "Colour" and all its items? This will remove it from 2 products.')).waitFor()
    await ask.getByRole('button', { name: 'Delete' }).click()
    await expect.poll(() => row('Colour').count()).toBe(0)

    const data = catalogue()
    expect(data.tagItems.filter((item) => item.tagId === 1).map((item) => item.description)).toEqual(['Small', 'M', 'L', 'XL'])
    expect(data.tags.find((tag) => tag.description === 'Fit')?.multi).toBe(true)
    expect(data.products.filter((item) => item.tagItemIds.includes(21))).toEqual([])
    expect(data.writes.filter((write) => write.path.startsWith('/custom-tags')).map((write) => write.path)).toEqual(['/custom-tags', '/custom-tags/1/items', '/custom-tags/1/items/11', '/custom-tags/2'])
  })
})
