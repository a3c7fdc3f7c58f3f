import { join } from 'node:path'
import { describe, expect, it } from 'vitest'
import { transferData } from '../../src/features/transfers/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { capturePrints, printedPages } from '../support/printCapture.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { readAs } from '../support/isolation.ts'

// Stock moving between stores against the fake: a transfer refused for more
// than the source holds, posted once though its reply is lost, and received
// only at the destination's outlet.

const served = servedPage()
const transfers = () => served.service.screens.transfers
const browser = browserPage(
  async (page) => {
    Object.assign(transfers(), transferData())
    await capturePrints(page)
    await signInToSolo(page, served.site.origin, 'stockman')
  },
  { size: { width: 1280, height: 800 }, timeoutMs: 15_000 },
)

async function shoot(name: string): Promise<void> {
  await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), `transfers-${name}.png`) })
  expect(await accessibilityProblems(browser.page)).toEqual([])
}

async function openList(): Promise<void> {
  await openPath(browser.page, '/operations/stocks/storetransfer')
  await browser.page.getByRole('heading', { name: 'Stock Transfers' }).waitFor()
  await browser.page.getByRole('link', { name: 'TRF-0041' }).waitFor()
}

async function milkTo(frontShop: string, warehouse: string): Promise<void> {
  const { page } = browser
  const dialog = page.getByRole('dialog', { name: /^(Add|Edit): Milk 1L$/ })
  if (!(await dialog.isVisible())) await page.getByRole('button', { name: /^(Select|Edit) \u2068?Milk 1L\u2069?$/ }).first().click()
  await dialog.getByLabel(readAs('Quantity to Front Shop')).fill(frontShop)
  await dialog.getByLabel(readAs('Quantity to Warehouse')).fill(warehouse)
  await dialog.getByRole('button', { name: /^(Add|Update) Item$/ }).click()
}

describe('a stock transfer', () => {
  it('refuses more than the source holds, posts 3 + 2 once though the reply is lost, and is received at its destination only', async () => {
    const { page } = browser
    await openList()
    await shoot('list')

    await page.getByRole('button', { name: 'New transfer' }).click()
    await page.getByRole('heading', { name: 'Stock Transfer' }).waitFor()
    await page.getByText('Select the source store that stock will be transferred from.').waitFor()
    await page.getByLabel('Source Store').selectOption({ label: 'Main Store' })
    await page.getByRole('button', { name: 'Continue' }).click()

    await milkTo('3', '3')
    await page.getByText('Transfer total (6) exceeds available stock (5).').waitFor()
    await shoot('over-stock')
    await milkTo('3', '2')
    await page.getByRole('row').filter({ hasText: 'Front Shop 3 · Warehouse 2' }).waitFor()
    await shoot('items')

    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('heading', { name: 'Confirm Transfer' }).waitFor()
    await page.getByRole('heading', { name: '→ Front Shop' }).waitFor()
    await shoot('confirm')

    const before = served.service.requests.length
    transfers().dropReplies.push('POST /transfers')
    await page.getByRole('button', { name: 'Post Transfers' }).click()
    // The service knows a post by no key: the page reads the transfers in transit back and finds both.
    await page.getByText('Transfer Posted').waitFor()
    await shoot('posted-read-back')
    const sent = served.service.requests.slice(before).filter((request) => request.method === 'POST' && request.path === '/transfers').map((request) => JSON.parse(request.body) as Record<string, unknown>)
    const [first] = sent
    expect(sent).toHaveLength(1)
    expect(transfers().posts).toHaveLength(1)
    expect(first).toMatchObject({ fromStoreId: 1, statusId: 0, destinations: [{ toStoreId: 2, items: [{ productId: 101, quantity: 3, unitCost: 900 }] }, { toStoreId: 3, items: [{ productId: 101, quantity: 2, unitCost: 900 }] }] })
    expect(typeof first.idempotencyKey).toBe('string')
    expect(transfers().movements.filter((movement) => movement.statusId === 0).map((movement) => movement.toStoreId)).toEqual([2, 3])
    await page.getByText('Ref: TRF-0042, TRF-0043').waitFor()
    await shoot('posted')

    // Every destination's sheet in one print, each on its own page.
    await page.getByRole('button', { name: 'Print A4' }).click()
    await page.getByRole('menuitem', { name: 'All stores' }).waitFor()
    await shoot('print-menu')
    await page.getByRole('menuitem', { name: 'All stores' }).click()
    await expect.poll(() => printedPages(page)).toHaveLength(1)
    const [printed = ''] = await printedPages(page)
    expect(printed.split('<section class="sheet">')).toHaveLength(3)
    for (const expected of ['STOCK TRANSFER - TRF-0042', 'From Main Store To Front Shop', 'STOCK TRANSFER - TRF-0043', 'From Main Store To Warehouse', 'Total Units']) expect(printed).toContain(expected)
    expect(printed.indexOf('To Front Shop')).toBeLessThan(printed.indexOf('To Warehouse'))

    // Front Shop belongs to outlet 6; the page is at outlet 5.
    await page.getByRole('button', { name: 'Back to Stock Transfers' }).click()
    await page.getByRole('tab', { name: 'Summary' }).click()
    await page.getByLabel('Summarize By').selectOption({ label: 'Status' })
    const summary = page.getByRole('table', { name: 'Transfer summary' })
    await summary.getByRole('row').filter({ hasText: 'In Transit' }).filter({ hasText: '2' }).waitFor()
    await shoot('summary')
    await summary.getByRole('button', { name: 'In Transit' }).click()
    const details = page.getByRole('table', { name: 'Transfers' })
    await details.getByRole('link', { name: 'TRF-0043' }).waitFor()
    expect(await details.getByRole('row').filter({ hasText: 'In Transit' }).count()).toBe(2)
    await page.getByRole('link', { name: 'TRF-0042' }).click()
    await page.getByRole('heading', { name: 'Audit Trail' }).waitFor()
    await page.getByRole('button', { name: 'Receive Transfer' }).click()
    await page.getByText('You are not authorized to receive this transfer. Please switch to the correct outlet to complete this action.').waitFor()
    await shoot('wrong-outlet')

    await page.evaluate(() => {
      ;(window as unknown as { quillmarJourney: { switchOutlet: (id: string) => void } }).quillmarJourney.switchOutlet('6')
    })
    // Its reply is lost too: what the service holds is read back, and the receipt shows as made.
    transfers().dropReplies.push('POST /transfers/:id/receive')
    await page.getByRole('button', { name: 'Receive Transfer' }).click()
    await page.getByRole('button', { name: 'Receive Transfer' }).waitFor({ state: 'detached' })
    await page.getByText('Completed').first().waitFor()
    expect(transfers().receipts.map((receipt) => [receipt.id, receipt.outletid])).toEqual([['42', '5'], ['42', '6']])
    expect(transfers().movements.find((movement) => movement.moveId === 42)?.statusId).toBe(1)
    expect(transfers().dropReplies).toEqual([])
    await shoot('received')
  })

  it('parks a transfer as pending, leaves it, and continues it at the items step', async () => {
    const { page } = browser
    await openList()
    await page.getByRole('button', { name: 'New transfer' }).click()
    await page.getByLabel('Source Store').selectOption({ label: 'Warehouse' })
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: readAs('Select Bath soap') }).click()
    await page.getByRole('dialog', { name: 'Add: Bath soap' }).getByLabel(readAs('Quantity to Front Shop')).fill('4')
    await page.getByRole('button', { name: 'Add Item' }).click()
    await page.getByRole('button', { name: 'Save Pending' }).click()
    await page.getByText(/^Draft saved \(LY\d+\)\.$/).waitFor()

    await page.getByRole('button', { name: 'Close' }).click()
    const leave = page.getByRole('dialog', { name: 'Leave Transfer?' })
    await leave.getByText('You have an in-progress transfer with unsaved changes. What would you like to do before leaving?').waitFor()
    await shoot('leave')
    await leave.getByRole('button', { name: 'Save as Draft' }).click()

    const drafts = page.getByRole('list', { name: 'Pending transfers' })
    await drafts.getByRole('listitem').filter({ hasText: 'Warehouse' }).waitFor()
    expect(await drafts.getByRole('listitem').count()).toBe(1)
    await shoot('drafts')
    await drafts.getByRole('button', { name: 'Continue Transfer' }).click()
    await page.getByRole('row').filter({ hasText: 'Front Shop 4' }).waitFor()
    expect(await page.getByRole('listitem').filter({ hasText: '2 Items' }).getAttribute('aria-current')).toBe('step')
    await page.reload()
    await page.getByRole('row').filter({ hasText: 'Front Shop 4' }).waitFor()
  })
})

describe('a transfer whose reply was lost', () => {
  it('reopens locked at the confirm step after a reload and is retried unchanged', async () => {
    const { page } = browser
    await openList()
    await page.getByRole('button', { name: 'New transfer' }).click()
    await page.getByLabel('Source Store').selectOption({ label: 'Warehouse' })
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: readAs('Select Rice 5kg') }).click()
    await page.getByRole('dialog', { name: 'Add: Rice 5kg' }).getByLabel(readAs('Quantity to Main Store')).fill('1.25')
    await page.getByRole('button', { name: 'Add Item' }).click()
    await page.getByRole('button', { name: 'Continue' }).click()
    const before = served.service.requests.length
    // Lost before the service took it: read back, it is not there.
    served.service.setFault('POST /transfers', { status: 0, drop: true })
    await page.getByRole('button', { name: 'Post Transfer' }).click()
    await page.getByText('Not confirmed').waitFor()
    expect(transfers().movements.filter((movement) => movement.statusId === 0)).toHaveLength(0)

    await page.reload()
    await page.getByText('Not confirmed').waitFor()
    await page.getByRole('heading', { name: 'Confirm Transfer' }).waitFor()
    expect(await page.getByRole('button', { name: 'Back' }).isDisabled()).toBe(true)
    served.service.setFault('POST /transfers', null)
    await page.getByRole('button', { name: 'Retry' }).click()
    await page.getByText('Ref: TRF-0042').waitFor()
    const sent = served.service.requests.slice(before).filter((request) => request.method === 'POST' && request.path === '/transfers').map((request) => request.body)
    expect(new Set(sent).size).toBe(1)
    expect(transfers().movements.filter((movement) => movement.statusId === 0)).toHaveLength(1)
  })
})

describe('a transfer in progress on this device', () => {
  it('is listed above the transfers and continued from there', async () => {
    const { page } = browser
    await openList()
    await page.getByRole('button', { name: 'New transfer' }).click()
    await page.getByLabel('Source Store').selectOption({ label: 'Main Store' })
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: readAs('Select Milk 1L') }).click()
    await page.getByRole('dialog', { name: 'Add: Milk 1L' }).getByLabel(readAs('Quantity to Front Shop')).fill('1')
    await page.getByRole('button', { name: 'Add Item' }).click()
    await page.getByRole('row').filter({ hasText: 'Front Shop 1' }).waitFor()

    await openList()
    const drafts = page.getByRole('list', { name: 'Pending transfers' })
    await drafts.getByRole('listitem').filter({ hasText: 'On this device · 1 item' }).getByRole('button', { name: 'Continue Draft' }).click()
    await page.getByRole('row').filter({ hasText: 'Front Shop 1' }).waitFor()
  })
})

describe('stock requisitions', () => {
  it('fulfils a requisition once though its reply is lost, rejects another, and makes one with Generate', async () => {
    const { page } = browser
    await openPath(page, '/operations/stocks/storetransfer/requisitions')
    await page.getByRole('heading', { name: 'Stock Requisitions' }).waitFor()
    await page.getByRole('checkbox', { name: readAs('Select Milk 1L') }).check()
    await shoot('requisitions')

    transfers().dropReplies.push('POST /inventory-operations/transfer-requisitions/fulfil')
    await page.getByRole('button', { name: 'Fulfil selected' }).click()
    // The bare list of ids carries no key: the pending list read back shows it landed.
    await page.getByText('No answer came back, but the service holds it. It was recorded.').waitFor()
    await page.getByText('Selected requisitions fulfilled.').waitFor()
    expect(transfers().fulfilments).toEqual([{ ids: [71], query: '' }])
    expect(transfers().movements.filter((movement) => movement.toStoreId === 2 && movement.fromStoreId === 3)).toHaveLength(1)

    await page.getByRole('button', { name: readAs('Options for Bath soap') }).click()
    await page.getByRole('menuitem', { name: 'Reject request' }).click()
    await page.getByText('Requisition rejected.').waitFor()
    await page.getByText('No pending requisitions.').waitFor()

    await page.getByRole('button', { name: 'Make requisition' }).click()
    await page.getByRole('heading', { name: 'Stock Requisition' }).waitFor()
    await page.getByLabel('Supplying store').selectOption({ label: 'Warehouse' })
    await page.getByLabel('Requesting store').selectOption({ label: 'Front Shop' })
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: 'Generate' }).click()
    await page.getByLabel(readAs('Requested quantity of Bath soap')).and(page.locator('[value="12"]')).waitFor()
    expect(transfers().generations).toEqual([{ horizonDays: 30, validityDays: 180, exclusionMultiplier: 1.5, applyFactor: true, retainQuantity: 0, scope: 0, storeId: 2 }])
    await shoot('make-requisition')
    await page.getByRole('button', { name: 'Submit requisition' }).click()
    await page.getByText('Stock requisition submitted.').first().waitFor()
    expect(transfers().requisitions.filter((entry) => entry.status === 'pending').map((entry) => [entry.productId, entry.fromStoreId, entry.toStoreId, entry.quantity])).toEqual([[103, 3, 2, 12]])
  })
})
