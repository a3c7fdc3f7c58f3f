import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { approveInPlace } from '../support/approvals.ts'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openTill } from '../support/till.ts'

// A reprint at the till asks the host whether a printer is there before it
// asks a supervisor, so no approval is spent on a receipt that cannot print.
// The journey page stands in for the desktop host's printer list.
const served = servedPage()

let chromium: Chromium | null = null

beforeEach(() => {
  const { screens, sales } = served.service
  screens.settingsDocument.config = { companyName: 'Acme Foods', authTimeout: 0, defaultReceipt: 0, showProductImages: false }
  sales.seed(40)
  screens.approvalSessions.length = 0
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

// The cashier's till on a computer with these printers.
async function tillWithPrinters(printers: string[]): Promise<Page> {
  let page: Page
  ;({ chromium, page } = await openWindowPage({ size: { width: 1280, height: 800 } }))
  await page.addInitScript((names) => {
    Object.assign(window, { quillmarJourneyHost: { printers: names } })
  }, printers)
  await openTill(page, served.site.origin, 'cashier')
  return page
}

const hostPrints = (page: Page): Promise<{ args: { html: string; printerName: string | null } }[]> =>
  page.evaluate(() => (window as unknown as { quillmarJourney: { hostPrints: () => never[] } }).quillmarJourney.hostPrints())

async function openReceipt(page: Page): Promise<ReturnType<Page['getByRole']>> {
  await page.getByRole('button', { name: 'Sales menu' }).click()
  await page.getByRole('menuitem', { name: 'Reprint Receipt' }).click()
  await page.getByRole('dialog', { name: 'Reprint Receipt' }).getByRole('button', { name: /R-1001/ }).click()
  const preview = page.getByRole('dialog', { name: 'Receipt — R-1001' })
  await preview.getByTitle('Print output preview').waitFor()
  return preview
}

describe('the reprint checks the printer before it asks for approval', () => {
  it('with no printer on the computer says the printer is unavailable and asks no supervisor', async () => {
    const page = await tillWithPrinters([])
    const preview = await openReceipt(page)
    await preview.getByRole('button', { name: 'Print', exact: true }).click()
    await preview.getByRole('alert').filter({ hasText: 'No printer is set up on this computer. Connect the receipt printer, then print again.' }).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'reprint-no-printer.png') })
    expect(await page.getByRole('dialog', { name: 'Approval Required' }).count()).toBe(0)
    expect(served.service.screens.approvalSessions).toEqual([])
    expect(await hostPrints(page)).toEqual([])
  })

  it('with a receipt printer asks the supervisor, then prints the receipt once', async () => {
    const page = await tillWithPrinters(['Till Receipt'])
    const preview = await openReceipt(page)
    await preview.getByRole('button', { name: 'Print', exact: true }).click()
    await page.getByRole('dialog', { name: 'Approval Required' }).waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'reprint-approval.png') })
    await approveInPlace(page, 'Reprint Receipt')
    await expect.poll(async () => (await hostPrints(page)).length).toBe(1)
    expect(served.service.screens.approvalSessions).toEqual([expect.objectContaining({ actionType: 6, payload: '{"action":"reprint_receipt","receiptNo":"R-1001"}' })])
    const [print] = await hostPrints(page)
    expect(print.args.html).toContain('R-1001')
    expect(await preview.getByRole('alert').count()).toBe(0)
    expect(await hostPrints(page)).toHaveLength(1)
  })
})
