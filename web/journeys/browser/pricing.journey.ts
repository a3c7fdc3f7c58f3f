import { join } from 'node:path'
import { describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'

// "pricer" holds roles 4, 187, 122, 6 and 101: prices, costs seen, and every
// price definition added.
const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'pricer'))

const MilkDetail = '/administrative/products/products/details/101'
const pricing = () => served.service.screens.catalogue.pricing

const shot = async (page: Page, name: string) => {
  await page.screenshot({ path: join(await screenshotFolder('chromium'), `pricing-${name}.png`) })
}

describe('price definitions on the product detail in Chromium', () => {
  it('adds a price level after its checks, against the reference prices', async () => {
    const { page } = browser
    await openPath(page, MilkDetail)
    await page.getByRole('row', { name: /Crate of 12/ }).waitFor()
    await page.getByRole('button', { name: 'Add Price Level' }).click()
    const dialog = page.getByRole('dialog', { name: 'Add Price Level' })
    expect(await dialog.getByRole('group', { name: 'Reference prices' }).innerText()).toMatch(/Selling Price\s+1200\.00\s+Cost Price\s+900\.00\s+↗ Active Margin: 25\.0%/)
    await dialog.getByRole('button', { name: 'Add Price Level' }).click()
    await dialog.getByText('Description is required').waitFor()
    expect(await dialog.getByText('Required', { exact: true }).count()).toBe(2)
    await dialog.getByLabel('Description').fill('Bulk Tier 1')
    await dialog.getByLabel('Min Qty').fill('10')
    await dialog.getByLabel('Single Price').fill('1250')
    expect(await dialog.getByLabel('Bulk Price').inputValue()).toBe('12500.00')
    await dialog.getByText('This unit price is higher than the normal selling price of 1200.00. This is unusual. You can still save it if intentional.').waitFor()
    await shot(page, 'add-price-level')
    await dialog.getByRole('button', { name: 'Add Price Level' }).click()
    await toast(page, 'Price level "Bulk Tier 1" added.').waitFor()
    await page.getByRole('row', { name: /Bulk Tier 1\s+10\s+.*1,?250\.00\s+.*12,?500\.00/ }).waitFor()
    expect(pricing().levels.filter((level) => level.productId === 101).map(({ description, quantity, price }) => ({ description, quantity, price }))).toEqual([
      { description: 'Crate of 12', quantity: 12, price: 1100 },
      { description: 'Bulk Tier 1', quantity: 10, price: 1250 },
    ])
  })

  it('adds a price profile for one category after a refusal shown in plain words', async () => {
    const { page } = browser
    await openPath(page, MilkDetail)
    await page.getByRole('button', { name: 'Add Price Profile' }).click()
    const dialog = page.getByRole('dialog', { name: 'Add Price Profile' })
    await dialog.getByLabel('Description').fill('Wholesale')
    await dialog.getByLabel('Applies To').selectOption({ label: 'Category' })
    await dialog.getByRole('button', { name: 'Add Price Profile' }).click()
    await dialog.getByText('Category is required').waitFor()
    await dialog.getByLabel('Category').selectOption({ label: 'Groceries' })
    await dialog.getByLabel('Pricing Type').selectOption({ label: 'Markup on Cost Price' })
    await dialog.getByLabel('Percent').fill('15.5')
    await dialog.getByText('15.50%').waitFor()
    await dialog.getByRole('button', { name: 'Add Price Profile' }).click()
    await dialog.getByText('A price profile with this description already exists.').waitFor()
    await shot(page, 'add-price-profile-refused')
    await dialog.getByLabel('Description').fill('Groceries staff')
    await dialog.getByRole('button', { name: 'Add Price Profile' }).click()
    await toast(page, 'Price profile "Groceries staff" created.').waitFor()
    await page.getByRole('row', { name: /Groceries staff\s+Markup on Cost @ 15\.5%/ }).waitFor()
    await shot(page, 'price-cards')
    expect(pricing().profiles.filter((profile) => profile.description !== 'Wholesale')).toEqual([{ profileId: 4, description: 'Groceries staff', mode: 2, entityId: 1, percent: 15.5, pricingType: 1 }])
  })
})
