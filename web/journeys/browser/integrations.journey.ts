import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

const served = servedPage()
const browser = browserPage(() => Promise.resolve(), { size: { width: 1280, height: 800 }, timeoutMs: 10_000 })
const Workspace = '/administrative/integrations/manage'

async function shoot(name: string): Promise<void> {
  const folder = await screenshotFolder('chromium')
  await browser.page.screenshot({ path: join(folder, `${name}-1280.png`), fullPage: true })
  expect(await accessibilityProblems(browser.page)).toEqual([])
}

describe('integrations in Chromium', () => {
  it.each(['ada', 'norole'])('%s, without the administrator role, cannot open the workspace or the tests', async (user) => {
    await signInToSolo(browser.page, served.site.origin, user)
    for (const path of [Workspace, '/administrative/system/integration-tests']) {
      await openPath(browser.page, path)
      await browser.page.waitForURL((address) => address.pathname === '/')
      expect(await browser.page.getByRole('heading', { name: /^Integration/ }).count()).toBe(0)
    }
    expect(served.service.requests.filter((request) => request.path === '/settings/integrations')).toHaveLength(0)
  })

  it('connects a gateway, shows its key once and afterwards only its prefix, and edits with no saved secret', async () => {
    const page = browser.page
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, Workspace)
    await page.getByRole('heading', { name: 'Integrations', exact: true }).waitFor()
    await page.getByRole('button', { name: /^Logistics/ }).click()
    await page.getByRole('article', { name: 'Chowdeck' }).waitFor()
    await shoot('integrations-workspace')

    await page.getByRole('button', { name: /^Payment/ }).click()
    await page.getByText('Other payment connections').click()
    await page.getByRole('button', { name: 'Add connection' }).click()
    const dialog = page.getByRole('dialog')
    await dialog.getByRole('radio', { name: /Paystack/ }).check()
    await dialog.getByRole('button', { name: 'Next' }).click()
    await dialog.getByLabel('Secret Key').fill('sk_live_journey_secret')
    await dialog.getByLabel('Public Key').fill('pk_live_journey')
    await dialog.getByRole('button', { name: 'Connect' }).click()
    const issued = dialog.getByLabel('New API key')
    await issued.waitFor()
    const key = await issued.innerText()
    expect(key).toMatch(/^qm_live_\d{4}_/)
    await shoot('integrations-key-once')
    await dialog.getByRole('button', { name: 'Done' }).click()

    const card = page.getByRole('article', { name: 'Paystack' })
    await card.waitFor()
    const prefix = key.split('_').slice(0, 3).join('_')
    expect(await card.getByLabel('API key prefix').innerText()).toBe(`${prefix}${'•'.repeat(18)}`)
    expect(await page.content()).not.toContain(key)
    expect(await page.evaluate(() => [localStorage, sessionStorage].flatMap((store) => Object.keys(store).map((name) => store.getItem(name))).join('\n'))).not.toMatch(/sk_live_journey_secret|qm_live_\d{4}_/)

    await card.getByRole('button', { name: 'Edit' }).click()
    const secret = dialog.getByLabel('Secret Key')
    expect(await secret.inputValue()).toBe('')
    expect(await dialog.getByLabel('Public Key').inputValue()).toBe('pk_live_journey')
    expect(await page.content()).not.toContain('sk_live_journey_secret')
    await dialog.getByRole('button', { name: 'Cancel' }).click()

    // The fake hands every saved secret back; none reaches the form.
    await page.getByRole('button', { name: /^Logistics/ }).click()
    await page.getByRole('article', { name: 'Chowdeck' }).getByRole('button', { name: 'Edit' }).click()
    expect(await dialog.getByLabel('Secret API Key').inputValue()).toBe('')
    expect(await page.content()).not.toContain('sk_chowdeck_saved_secret')
    await shoot('integrations-edit')
  })

  it('saves gateway credentials with a blank secret, a pasted outlet mapping and automatic posting', async () => {
    const page = browser.page
    const fake = served.service.screens.integrations
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, Workspace)
    await page.getByRole('button', { name: /^Payment/ }).click()
    const form = page.getByRole('form', { name: 'Moniepoint credentials' })
    await form.waitFor()
    await page.getByText('Configured', { exact: true }).waitFor()
    await shoot('integrations-gateways')

    await form.getByLabel('Client ID', { exact: true }).fill('mp-client-new')
    await form.getByRole('button', { name: 'Save credentials' }).click()
    await page.getByText('Moniepoint settings saved').first().waitFor()
    expect(fake.writes.at(-1)).toEqual({ method: 'PUT', path: '/settings/payment-gateways/moniepoint', body: { accountId: 'acc-u-1', timezone: 1, clientId: 'mp-client-new' } })
    expect(fake.gateways.credentials.moniepoint).toMatchObject({ clientSecret: 'mp_saved_client_secret', webhookSecretKey: 'mp_saved_webhook_secret' })
    for (const label of ['Client ID', 'Client secret', 'Webhook secret']) expect(await form.getByLabel(label, { exact: true }).inputValue()).toBe('')
    expect(await page.content()).not.toMatch(/mp_saved|mp-client/)

    // Three IDs pasted, one the saved one in other case: two are added.
    const card = page.getByRole('article', { name: 'Main Store' })
    await card.getByLabel('Device IDs', { exact: true }).fill('p-1001, P-2002\nP-3003')
    await card.getByRole('button', { name: 'Add', exact: true }).click()
    expect(await card.getByRole('list', { name: 'Device IDs listed' }).getByRole('listitem').allInnerTexts()).toEqual(['P-1001', 'P-2002', 'P-3003'])
    await page.getByRole('button', { name: 'Save mappings' }).click()
    await page.getByText('1 outlet payment mapping saved').first().waitFor()
    expect(fake.writes.at(-1)).toEqual({ method: 'PUT', path: '/settings/payment-gateways/moniepoint/outlets/1', body: { timezone: 1, deviceIds: ['P-1001', 'P-2002', 'P-3003'], hydrogenPosTerminals: [] } })

    await page.getByText('Automatic posting is off: gateway payments do not create bank deposits.').waitFor()
    await page.getByRole('switch').click()
    await page.getByRole('button', { name: 'Turn on' }).click()
    await page.getByText('Automatic payment posting enabled').first().waitFor()
    expect(await page.getByRole('switch').isChecked()).toBe(true)
    expect(served.service.requests.filter((request) => request.method === 'PATCH' && request.path === '/settings/config').map((request) => JSON.parse(request.body) as unknown)).toEqual([{ values: { enableAutoPayments: true } }])
    await page.getByRole('tab', { name: 'HydrogenPay' }).click()
    await page.getByText('Gateway address is not configured by the server.').waitFor()
    await shoot('integrations-gateways-hydrogen')
  })

  it('opens the same workspace as a section of the settings page', async () => {
    const page = browser.page
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, '/settings')
    await page.getByRole('navigation', { name: 'Settings sections' }).getByRole('button', { name: 'Integrations' }).click()
    await page.getByRole('navigation', { name: 'Integration areas' }).waitFor()
    await page.getByRole('button', { name: /^Logistics/ }).click()
    await page.getByRole('article', { name: 'Chowdeck' }).waitFor()
    await shoot('integrations-in-settings')
  })

  it('creates a data API app whose key its card shows, and lists its webhook', async () => {
    const page = browser.page
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, Workspace)
    await page.getByRole('button', { name: 'Data API' }).click()
    await page.getByRole('article', { name: 'Stock feed' }).waitFor()
    await page.getByRole('button', { name: 'Create API app' }).click()
    const dialog = page.getByRole('dialog')
    await dialog.getByLabel('App name').fill('Price board')
    await dialog.getByRole('checkbox', { name: /Products/ }).check()
    await dialog.getByLabel('Webhook URL (optional)').fill('https://board.example.com/events')
    await dialog.getByRole('button', { name: 'Create app' }).click()
    const card = page.getByRole('article', { name: 'Price board' })
    await card.getByLabel('New API key').waitFor()
    await shoot('integrations-data-api')
    await page.getByRole('button', { name: 'Webhooks' }).click()
    await page.getByText('https://board.example.com/events').waitFor()
    await shoot('integrations-webhooks')
  })

  it('shows the test run as its lines stream, then the grouped report', async () => {
    served.service.screens.integrations.testsEnabled = true
    const page = browser.page
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, '/administrative/system/integration-tests')
    await page.getByText('3 scenarios available').waitFor()
    await page.getByRole('button', { name: 'Run full suite' }).click()
    await page.getByText('Sales_CashSale').waitFor()
    await page.getByRole('status').filter({ hasText: '1 scenario failed' }).waitFor()
    for (const name of ['Sales_CashSale', 'Sales_CardRefund', 'Stock_TransferBetweenStores']) await page.getByText(name, { exact: true }).waitFor()
    expect(await page.getByRole('heading', { level: 2 }).allInnerTexts()).toEqual(expect.arrayContaining(['Sales', 'Stock']))
    await page.getByText('Expected 4 units at the receiving store, found 3').waitFor()
    await page.getByText('3 of 3 · 2 passed · 1 failed').waitFor()
    await shoot('integration-tests')
    served.service.screens.integrations.testsEnabled = false
  })

  it('keeps the security audit from an administrator who is not the support user', async () => {
    await signInToSolo(browser.page, served.site.origin, 'admin')
    await openPath(browser.page, '/support/security-audit')
    await browser.page.waitForURL((address) => address.pathname === '/')
    expect(await browser.page.getByRole('heading', { name: 'Security Audit' }).count()).toBe(0)
  })

  it('shows the support user the security audit, a page at a time', async () => {
    const page = browser.page
    await signInToSolo(page, served.site.origin, 'host')
    await openPath(page, '/support/security-audit')
    const table = page.getByRole('table', { name: 'Security audit events' })
    await table.waitFor()
    await expect.poll(() => table.getByRole('row').count()).toBe(51)
    await table.getByRole('row').nth(2).click()
    await table.getByText('not json at all').waitFor()
    await shoot('security-audit')
    await page.getByRole('button', { name: 'Load more' }).click()
    await page.getByText('Older events come from the archive. Recent database events are still shown.').waitFor()
    await expect.poll(() => table.getByRole('row').count()).toBe(62)
  })
})
