import { afterEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'admin'), { size: { width: 1280, height: 800 }, timeoutMs: 10_000 })
const ConfigRead = 'GET /settings/brisklane/config'

const config = () => served.service.screens.storefrontConfig
const writesTo = (method: string, path: string) => served.service.requests.filter((request) => request.method === method && request.path === path).length

async function lookAt(name: string): Promise<void> {
  await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), `storefront-${name}-1280.png`), fullPage: true })
  expect(await accessibilityProblems(browser.page)).toEqual([])
}

async function openSettings(): Promise<void> {
  await openPath(browser.page, '/administrative/brisklane/manage')
  await browser.page.getByRole('heading', { name: 'Brisklane Storefront' }).waitFor()
}

const tab = (name: string) => browser.page.getByRole('tab', { name, exact: true })

afterEach(() => {
  served.service.setFault(ConfigRead, null)
})

describe('the storefront settings in Chromium', () => {
  it('offers no save after the settings failed to load, and writes nothing', async () => {
    served.service.setFault(ConfigRead, { status: 503, body: { status: 503, title: 'Storefront settings unavailable' } })
    const before = writesTo('PUT', '/settings/brisklane/config')
    await openSettings()
    for (const name of ['Site Settings', 'Promo', 'Pages']) {
      await tab(name).click()
      // The service's own words of the failure come before the screen's.
      await browser.page.getByText('Storefront settings unavailable').waitFor()
      expect(await browser.page.getByRole('button', { name: 'Save' }).count()).toBe(0)
    }
    await lookAt('load-failed')
    expect(writesTo('PUT', '/settings/brisklane/config')).toBe(before)
    served.service.setFault(ConfigRead, null)
    await browser.page.getByRole('button', { name: 'Reload settings' }).click()
    await browser.page.getByRole('button', { name: 'Save' }).waitFor()
  })

  it('saves the promo into the whole document, the code in upper case and every other setting unchanged', async () => {
    const before = structuredClone(config().document)
    await openSettings()
    await browser.page.getByText('BIZ-20931').waitFor()
    expect(await browser.page.getByText('sk_live_', { exact: false }).count()).toBe(0)
    await lookAt('url')
    await tab('Promo').click()
    await browser.page.getByRole('switch', { name: 'Offer a promo code' }).check()
    await browser.page.getByRole('button', { name: 'Save' }).click()
    await browser.page.getByText('Enter the promo code customers will apply.').waitFor()
    await browser.page.getByLabel('Code', { exact: true }).fill('welcome10')
    await browser.page.getByLabel('Percentage (%)').fill('10')
    await lookAt('promo')
    await browser.page.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Promo settings saved').waitFor()
    const sent = config().configWrites.at(-1)
    // Every member that loaded goes back as it came, but the promo's.
    expect(sent).toMatchObject({
      ...before,
      promoEnabled: true,
      promoCode: 'WELCOME10',
      promoDiscountType: 0,
      promoPercentage: 10,
      promoFixedAmount: 0,
      promoMinimumOrderAmount: 0,
      promoAudience: 0,
    })
    // A member left out goes with the default the storefront would apply.
    expect(sent).toMatchObject({ enableProductReviews: false, allowOverselling: true, logoUrl: null, quietHoursFrom: '22:00' })
    config().document = before
  })

  it('shows policy HTML cleaned: its script and its image handler never run', async () => {
    const before = structuredClone(config().document)
    config().document = { ...before, privacyPolicy: '<p>Read this.</p><script>window.__ran = "script"</script><img src="x" onerror="window.__ran = \'image\'"><p>Thank you.</p>' }
    const writes = writesTo('PUT', '/settings/brisklane/config')
    await openSettings()
    await tab('Pages').click()
    await browser.page.getByRole('textbox', { name: 'Privacy policy' }).getByText('Thank you.').waitFor()
    const preview = browser.page.getByTestId('privacyPolicy-preview')
    await preview.getByText('Read this.').waitFor()
    expect(await browser.page.evaluate(() => (window as { __ran?: string }).__ran)).toBeUndefined()
    expect(await preview.innerHTML()).not.toMatch(/script|onerror/i)
    expect(await browser.page.locator('[onerror]').count()).toBe(0)
    await lookAt('pages')
    await browser.page.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Pages saved').waitFor()
    expect(writesTo('PUT', '/settings/brisklane/config')).toBe(writes + 1)
    expect(String(config().configWrites.at(-1)?.privacyPolicy)).not.toMatch(/script|onerror/i)
    config().document = before
  })

  it('shows each tab over what loaded', async () => {
    await openSettings()
    for (const [name, shown] of [
      ['Site Settings', 'Product reviews (coming soon)'],
      ['Branding', 'Primary colour'],
      ['Payment', 'Account number'],
      ['Fulfilment', 'Lagos Island'],
      ['Shop', 'Most Popular'],
      ['Pricing', 'Price across outlets'],
      ['Contact', 'Contact e-mail'],
      ['Notifications', 'Weekend Silence'],
    ] as const) {
      await tab(name).click()
      await browser.page.getByText(shown, { exact: true }).first().waitFor()
      await lookAt(name.toLowerCase().replace(/ /g, '-'))
    }
  })

  it('adds a WhatsApp rule in the settings page’s Notifications section, each variable mapped', async () => {
    const notifications = served.service.screens.storefrontNotifications
    await openPath(browser.page, '/settings')
    await browser.page.getByRole('button', { name: 'Notifications' }).click()
    await browser.page.getByText('Connected as').waitFor()
    await browser.page.getByRole('button', { name: 'Add rule' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Add notification rule' })
    await dialog.getByLabel('Brisklane event').selectOption({ label: 'Order dispatched' })
    expect(await dialog.getByLabel('Delivered by').inputValue()).toBe('2')
    await dialog.getByLabel('WhatsApp template').selectOption('order_update::en')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('Choose a source value for every template variable.').waitFor()
    await dialog.getByLabel('Header variable {{1}}').selectOption('rider')
    await dialog.getByLabel('Body variable {{1}}').selectOption('rider')
    await dialog.getByLabel('Body variable {{2}}').selectOption('customerName')
    await dialog.getByText('Hello [Ngozi], your order [Musa] is on its way.').waitFor()
    await lookAt('notification-rule')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await browser.page.getByText('WhatsApp · order_update').waitFor()
    expect(notifications.rules.at(-1)).toMatchObject({ eventType: 'order.dispatched', deliveryChannel: 2, templateName: 'order_update', templateLanguage: 'en', templateParameterMappings: [
      { component: 'header', position: 1, fieldKey: 'rider' }, { component: 'body', position: 1, fieldKey: 'rider' }, { component: 'body', position: 2, fieldKey: 'customerName' },
    ] })
    await lookAt('notification-rules')
  })
})
