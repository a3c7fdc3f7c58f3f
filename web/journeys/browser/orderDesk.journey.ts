import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { accessibilityProblems } from '../support/accessibility.ts'
import { launchChromium } from '../support/chromium.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { capturePrints, printedPages } from '../support/printCapture.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'

const served = servedPage({ cuttingProxy: true })
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

const shots = process.env.QUILLMAR_JOURNEY_SCREENSHOTS
const DeliveryOrders = 'GET /settings/brisklane/delivery-orders'
const Presets = 'GET /sales/automatic-discount/promotions'

beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(15_000)
  await dismissAppPrompt(page)
  await capturePrints(page)
})

afterEach(async () => {
  for (const route of [DeliveryOrders, Presets]) served.service.setFault(route, null)
  await chromium?.close()
  chromium = null
})

async function openDesk(): Promise<void> {
  await signInToSolo(page, served.site.origin, 'orderdesk')
  await openPath(page, '/sales/brisklane/orders')
  await page.getByRole('heading', { name: 'Brisklane Orders' }).waitFor()
  await page.getByText('RC-9101').waitFor()
}

const row = (receipt: string) => page.getByRole('row').filter({ hasText: receipt })

describe('the Brisklane order desk in Chromium', () => {
  it('offers no Dispatched for a pickup order, and does for a park order', async () => {
    await openDesk()
    expect(await accessibilityProblems(page)).toEqual([])
    if (shots) await page.screenshot({ path: `${shots}/order-desk.png` })
    await row('RC-9101').click()
    const statuses = page.getByRole('group', { name: 'Delivery status' })
    await statuses.getByRole('button', { name: 'Completed' }).waitFor()
    expect(await statuses.getByRole('button').allInnerTexts()).toEqual(['Pending', 'Confirmed', 'Processing', 'Completed', 'Cancelled'])
    expect(await statuses.getByRole('button', { name: 'Pending' }).isDisabled()).toBe(true)
    if (shots) await page.screenshot({ path: `${shots}/order-desk-pickup.png` })
    await row('RC-9103').click()
    await statuses.getByRole('button', { name: 'Dispatched' }).waitFor()
    // Its status is none of the six: shown as Pending, with no button taken as its current one.
    expect(await statuses.getByRole('button', { name: 'Pending' }).isDisabled()).toBe(false)
    expect(await page.getByRole('group', { name: 'Delivery status' }).count()).toBe(1)
    expect(await accessibilityProblems(page)).toEqual([])
  })

  it('prints the two pending orders as one document through the page’s print road', async () => {
    await openDesk()
    await page.getByRole('combobox', { name: 'Status' }).selectOption('Pending')
    await page.getByText('1–2 of 2').waitFor()
    const windows = chromium?.context.pages().length
    await page.getByRole('button', { name: 'Print All' }).click()
    await expect.poll(() => printedPages(page)).toHaveLength(1)
    const [printed] = await printedPages(page)
    expect(printed).toContain('· 2 orders')
    expect(printed).toContain('RC-9101')
    expect(printed).toContain('RC-9103')
    expect(printed).not.toContain('RC-9102')
    expect(printed).toContain('TOTAL — 2 orders')
    expect(printed).toContain('297mm 210mm')
    expect(chromium?.context.pages().length).toBe(windows)
  })

  // Known to the service by no key, a status change is cut where the browser
  // sends nothing again itself; the page reads the order back and finds it.
  it.each<Cut>(['after-headers', 'half-body'])('a status change whose reply is lost (%s) is read back and recorded once', async (cut) => {
    const desk = served.service.screens.storefront
    desk.statusChanges.length = 0
    const doorstep = desk.deliveryOrders.find((order) => order.docRef === 'DO-2')
    if (doorstep) doorstep.status = 'Processing'
    await openDesk()
    await row('RC-9102').click()
    const statuses = page.getByRole('group', { name: 'Delivery status' })
    served.proxy?.cutNext('PATCH /settings/brisklane/delivery-orders/DO-2/status', cut)
    await statuses.getByRole('button', { name: 'Dispatched' }).click()
    await page.getByText('No answer came back, but the service holds it. It was recorded.').waitFor()
    await expect.poll(async () => statuses.getByRole('button', { name: 'Dispatched' }).getAttribute('aria-pressed')).toBe('true')
    expect(await page.getByRole('button', { name: 'Retry' }).count()).toBe(0)
    await row('RC-9102').getByText('Dispatched').waitFor()
    expect(desk.statusChanges).toEqual([{ docRef: 'DO-2', status: 3 }])
  })

  it('shows a failed load with Try again, and an empty search', async () => {
    served.service.setFault(DeliveryOrders, { status: 503, body: { status: 503, title: 'Storefront unavailable' } })
    await signInToSolo(page, served.site.origin, 'orderdesk')
    await openPath(page, '/sales/brisklane/orders')
    await page.getByText('Failed to load: Storefront unavailable').waitFor()
    expect(await accessibilityProblems(page)).toEqual([])
    if (shots) await page.screenshot({ path: `${shots}/order-desk-failed.png` })
    served.service.setFault(DeliveryOrders, null)
    await page.getByRole('button', { name: 'Try again' }).click()
    await page.getByText('RC-9101').waitFor()
    await page.getByPlaceholder('Search by customer, receipt, pickup code…').fill('nobody')
    await page.getByText('No results for "nobody"').waitFor()
    if (shots) await page.screenshot({ path: `${shots}/order-desk-empty.png` })
    await page.getByRole('tab', { name: 'Open Carts' }).click()
    await page.getByText('Amaka Obi').waitFor()
    await page.getByText('Amaka Obi').click()
    await page.getByText('This is a cart, not an order yet — only the shopper can complete checkout.').waitFor()
    expect(await accessibilityProblems(page)).toEqual([])
    if (shots) await page.screenshot({ path: `${shots}/order-desk-carts.png` })
    await page.getByRole('tab', { name: 'Sales Orders' }).click()
    await page.getByText('RC-5501').waitFor()
    expect(await accessibilityProblems(page)).toEqual([])
    if (shots) await page.screenshot({ path: `${shots}/order-desk-sales.png` })
  })
})

describe('the automatic-discount presets in Chromium', () => {
  it('a preset saved whose reload fails closes the form with the refresh warning', async () => {
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, '/settings')
    await page.getByRole('button', { name: 'Loyalty' }).click()
    await page.getByText('Bulk drinks').waitFor()
    if (shots) await page.screenshot({ path: `${shots}/presets.png` })
    expect(await accessibilityProblems(page)).toEqual([])
    await page.getByRole('listitem').filter({ hasText: 'Bulk drinks' }).getByRole('button', { name: 'Edit preset' }).click()
    const form = page.getByRole('dialog', { name: 'Edit preset' })
    await form.getByLabel('Description').fill('Bulk drinks promo')
    served.service.setFault(Presets, { status: 503, body: { status: 503, title: 'Down' } })
    await form.getByRole('button', { name: 'Save preset' }).click()
    await toast(page, 'Automatic discount updated. Refresh failed; reload settings to see the latest values.').waitFor()
    await form.waitFor({ state: 'detached' })
    expect(served.service.screens.discountPresets.find((preset) => preset.id === 32)?.description).toBe('Bulk drinks promo')
  })
})
