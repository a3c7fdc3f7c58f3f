import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { launchChromium } from '../support/chromium.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

const shot = async (name: string): Promise<void> => {
  const folder = process.env.QUILLMAR_ACCOUNTS_SHOTS
  if (folder) await page.screenshot({ path: `${folder}/${name}.png` })
}

beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1200, height: 820 })
  page.setDefaultTimeout(8_000)
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

// Every frame's print dialog records what it would print, or fails as a jammed printer would.
async function stubPrinting(fails: boolean): Promise<void> {
  await page.addInitScript((jammed) => {
    window.print = () => {
      if (jammed) throw new Error('The printer is jammed.')
      const top = window.top as unknown as { __printed?: string[] }
      top.__printed = [...(top.__printed ?? []), document.documentElement.outerHTML]
    }
  }, fails)
}

const printed = (): Promise<string[]> => page.evaluate(() => (window as unknown as { __printed?: string[] }).__printed ?? [])

async function recordDeposit(amount: string): Promise<void> {
  await page.goto(`${served.site.origin}/?screen=customer-deposit`)
  await page.getByRole('dialog', { name: 'Customer Deposit' }).waitFor()
  await page.getByLabel('Amount').fill(amount)
  await page.getByRole('button', { name: 'Post Customer Deposit' }).click()
}

describe('customer deposits in Chromium', () => {
  it('records a deposit once and prints its receipt though the first reply was lost', async () => {
    const accounts = served.service.screens.accounts
    accounts.postings.length = 0
    accounts.dropNextPosting = true
    await stubPrinting(false)
    await recordDeposit('2500')
    await page.getByRole('alert').or(page.locator('.kit-alert')).first().waitFor()
    expect(accounts.postings).toHaveLength(1)
    await page.getByRole('button', { name: 'Post Customer Deposit' }).click()
    const journalId = accounts.postings[0].journalId
    await page.getByText(`Deposit recorded successfully. Reference: ${String(journalId)}`).waitFor()
    await expect.poll(async () => (await printed()).length).toBe(1)
    expect(accounts.postings).toHaveLength(1)
    const sent = served.service.requests.filter((request) => request.path === '/transactor-accounts/18/transactions')
    expect(sent.length).toBeGreaterThanOrEqual(2)
    expect(new Set(sent.map((request) => (JSON.parse(request.body) as { uniqueReference: string }).uniqueReference)).size).toBe(1)
    const [receipt] = await printed()
    expect(receipt).toContain('Customer Deposit Receipt')
    expect(receipt).toContain('Amaka Obi')
    await shot('deposit-recorded')
    await page.getByRole('button', { name: 'Close', exact: true }).click()
    await page.getByText(`Deposit dialog closed with ${String(journalId)}`).waitFor()
  })

  it('says the deposit is recorded and must not be recorded again when the receipt fails to print', async () => {
    const accounts = served.service.screens.accounts
    accounts.postings.length = 0
    await stubPrinting(true)
    await recordDeposit('900')
    await page.getByText('Deposit recorded. The browser print dialog could not be opened. Do not record the deposit again.').waitFor()
    expect(accounts.postings).toHaveLength(1)
    await shot('deposit-not-printed')
  })
})

// Signed in with the shell settled, then at the address.
async function openSignedIn(path: string, username = 'ada'): Promise<void> {
  await dismissAppPrompt(page)
  await signInToSolo(page, served.site.origin, username)
  await openPath(page, path)
}

describe('cash evacuation in Chromium', () => {
  it('records an evacuation once, sends it once when the reply is lost, and warns of the server-held sales', async () => {
    const cash = served.service.screens.cash
    cash.evacuations.length = 0
    await openSignedIn('/operations/accounts/cashevacuation')
    await page.getByRole('heading', { name: 'Cash Evacuation' }).waitFor()
    await page.getByText('Excluded from cash totals until posted. Posting date applies.').waitFor()
    await page.getByText('2 server-held sales have missing cashier, capture-date or outlet details', { exact: false }).waitFor()
    await page.getByRole('button', { name: /Ngozi Ade/ }).click()
    await shot('cash-evacuation')
    await page.getByRole('button', { name: 'Evacuate Cash' }).click()
    const dialog = page.getByRole('dialog', { name: 'Ngozi Ade' })
    await dialog.getByText('Main Street / ').waitFor()
    await dialog.getByLabel('Amount collected').fill('0')
    await dialog.getByRole('button', { name: 'Evacuate', exact: true }).click()
    cash.dropNextEvacuation = true
    await dialog.getByLabel('Amount collected').fill('20000')
    await dialog.getByRole('button', { name: 'Evacuate', exact: true }).click()
    // The service knows an evacuation by no key: the page reads the day back and finds it.
    await dialog.getByText('No answer came back, but the service holds it. It was recorded.').waitFor()
    await dialog.getByText(/20,?000(\.00)? evacuated/).waitFor()
    await expect.poll(async () => dialog.getByLabel('Amount collected').inputValue()).toBe('')
    expect(await dialog.getByRole('button', { name: 'Retry' }).count()).toBe(0)
    expect(cash.evacuations).toEqual([expect.objectContaining({ staffId: 31, amount: 20000, isPurchase: false })])
    await dialog.getByLabel('Amount collected').fill('5000')
    await dialog.getByRole('button', { name: 'Evacuate', exact: true }).click()
    await expect.poll(async () => dialog.getByLabel('Amount collected').inputValue()).toBe('')
    await dialog.getByText('Cash evacuated').first().waitFor()
    expect(cash.evacuations.map((entry) => entry.amount)).toEqual([20000, 5000])
  })
})

describe('the accounting workspace in Chromium', () => {
  it('posts a journal between accounts and then reverses it', async () => {
    const accounting = served.service.screens.accounting
    await openSignedIn('/operations/accounts/posting')
    await page.getByRole('heading', { name: 'Post between accounts' }).waitFor()
    await page.getByRole('button', { name: 'New posting' }).click()
    const posting = page.getByRole('dialog', { name: 'New account posting' })
    await posting.getByLabel('Debit account').selectOption({ label: 'Office Rent' })
    await posting.getByLabel('Credit account').selectOption({ label: 'Harbour Bank' })
    await posting.getByLabel('Amount').fill('750')
    await posting.getByLabel('Reason / reference').fill('December rent')
    await posting.getByRole('button', { name: 'Confirm and save' }).click()
    await toast(page, 'Saved successfully.').waitFor()
    expect(accounting.journals).toEqual([expect.objectContaining({ remarks: 'December rent', debit: 750, reversed: false })])
    const posted = accounting.journals[0].journalId

    await page.evaluate(() => {
      window.history.pushState({}, '', '/operations/accounts/paymentjournals')
      window.dispatchEvent(new PopStateEvent('popstate'))
    })
    const row = page.getByRole('row', { name: /December rent/ })
    await row.getByRole('button', { name: 'Reverse payment' }).click()
    const reverse = page.getByRole('dialog', { name: 'Reverse payment' })
    await reverse.getByText('This creates a compensating journal; the original remains in the audit trail.').waitFor()
    await reverse.getByLabel('Reason / reference').fill('Posted twice')
    await reverse.getByRole('button', { name: 'Confirm and save' }).click()
    await page.getByText(`Reversal of #${String(posted)}`).waitFor()
    await expect.poll(async () => row.getByRole('button', { name: 'Reverse payment' }).count()).toBe(0)
    await row.getByRole('button', { name: 'View details' }).click()
    await page.getByRole('dialog', { name: 'Accounting details' }).getByText(`Journal #${String(posted)} · `, { exact: false }).waitFor()
    await shot('accounting-details')
    await page.keyboard.press('Escape')
    await shot('accounting-payments')
    const bodies = accounting.writes
    expect(bodies).toHaveLength(2)
    expect(bodies[1]).toMatchObject({ remarks: 'Posted twice' })
    expect(bodies[0].requestId).not.toBe(bodies[1].requestId)
  })
})

describe('fixed assets in Chromium', () => {
  it('registers an asset, approves its schedule and then keeps it from being edited or deleted', async () => {
    const assets = served.service.screens.assets
    await openSignedIn('/operations/accounts/assets')
    await page.getByText('Register a new purchase or an existing asset.').waitFor()
    await page.getByRole('button', { name: 'New purchase' }).click()
    const form = page.getByRole('dialog', { name: 'Add asset purchase' })
    await form.getByLabel('Description').fill('Office desk')
    await form.getByLabel('Asset tag').fill('FA-001')
    await form.getByLabel('Purchase value').fill('1200')
    await form.getByLabel('Useful life', { exact: true }).fill('2')
    await form.getByRole('button', { name: 'Register asset' }).click()
    await form.getByText('Complete all required asset fields.').waitFor()
    await form.getByLabel('Category').selectOption({ label: 'General' })
    await form.getByLabel('Fixed asset account').selectOption({ label: 'Furniture and fittings' })
    await form.getByLabel('Depreciation account').selectOption({ label: 'Depreciation expense' })
    await form.getByLabel('Vendor').selectOption({ label: 'Bayo Stores' })
    await form.getByRole('button', { name: 'Register asset' }).click()
    await page.getByText('Asset registered.').first().waitFor()
    expect(assets.assets[0].body).toMatchObject({ usefulLifeDays: 730, amountPaid: 0, paymentAccountId: null })

    const row = page.getByRole('row', { name: /FA-001/ })
    await row.getByRole('button', { name: 'Edit' }).waitFor()
    await row.getByRole('button', { name: 'Approve schedule' }).click()
    await page.getByText('Approve this depreciation schedule? The asset can no longer be edited or deleted.').waitFor()
    await page.getByRole('alertdialog').getByRole('button', { name: 'Confirm' }).click()
    await toast(page, 'Schedule approved; 1 due entry posted.').waitFor()
    await row.getByText('Approved').waitFor()
    expect(await row.getByRole('button', { name: 'Edit' }).count()).toBe(0)
    expect(await row.getByRole('button', { name: 'Delete' }).count()).toBe(0)
    expect(await row.getByRole('button', { name: 'Approve schedule' }).count()).toBe(0)
    await row.getByRole('button', { name: 'View details' }).click()
    const details = page.getByRole('dialog', { name: 'FA-001 · Office desk' })
    await details.getByText('Approved by ada on 2026-12-16').waitFor()
    await details.getByText('Posted', { exact: true }).waitFor()
    await shot('fixed-assets')
  })
})

describe('transactors in Chromium', () => {
  it('lists the accounts with their standing and receives money from one', async () => {
    const accounts = served.service.screens.accounts
    accounts.postings.length = 0
    await openSignedIn('/operations/accounts/transactoraccounts')
    await page.getByText('We owe 150.00').first().waitFor()
    await page.getByText('Owes 2500.00').first().waitFor()
    await shot('transactors')
    await page.getByRole('button', { name: readAs('Actions for Amaka Obi') }).click()
    await page.getByRole('menuitem', { name: 'Receive From' }).click()
    const dialog = page.getByRole('dialog', { name: 'Receive From' })
    await dialog.getByLabel('Amount').fill('1000')
    await dialog.getByLabel('Payment Mode').selectOption({ label: 'Bank Transfer' })
    await dialog.getByRole('button', { name: 'Post Receive From' }).click()
    await dialog.waitFor({ state: 'hidden' })
    expect(accounts.postings).toHaveLength(1)
    expect(accounts.postings[0]).toMatchObject({ transactorId: 18, kind: 'ReceiveFrom', body: { amount: 1000, paymentMode: 4, paymentAccountId: 21 } })
  })
})

describe('transactor profiles in Chromium', () => {
  const rowMenu = async (name: string, item: string): Promise<void> => {
    await page.getByRole('button', { name: readAs(`Actions for ${name}`) }).click()
    await page.getByRole('menuitem', { name: item }).click()
  }

  it('edits a customer with its tags, reads its reports and saves a guest profile with its document', async () => {
    const accounts = served.service.screens.accounts
    accounts.savedProfiles.length = 0
    await openSignedIn('/operations/accounts/transactoraccounts', 'bookkeeper')
    await page.getByText('2 used / 3 available').waitFor()
    await rowMenu('Amaka Obi', 'Edit Customer')
    const editor = page.getByRole('dialog', { name: 'Edit customer' })
    await expect.poll(async () => editor.getByLabel('Segment').inputValue()).toBe('31')
    await editor.getByLabel('Segment').selectOption({ label: 'VIP' })
    await editor.getByLabel('Interests').selectOption([{ label: 'Grains' }])
    await editor.getByLabel('Price profile').selectOption({ label: 'Wholesale' })
    await shot('customer-editor')
    await editor.getByRole('button', { name: 'Save' }).click()
    await toast(page, 'Customer saved.').waitFor()
    expect(accounts.savedProfiles).toEqual([expect.objectContaining({ kind: 'customer', id: 18, firstName: 'Amaka Obi', priceProfileId: 1, tagItemIds: [32, 41] })])

    await rowMenu('Amaka Obi', 'View Details')
    const details = page.getByRole('dialog', { name: 'Amaka Obi' })
    await details.getByText('Segment: Regular').waitFor()
    const firstRow = details.getByRole('table', { name: 'Transactions' }).getByRole('row').nth(1)
    await firstRow.getByText('INV-3').waitFor()
    // The report service's transaction types narrow the transactions report.
    await details.getByLabel('Type').selectOption({ label: 'Refund' })
    await expect.poll(() => accounts.reportRequests.at(-1)?.get('typeId')).toBe('2')
    await details.getByRole('tab', { name: 'Ledger', exact: true }).click()
    await details.getByText('Opening balance:', { exact: false }).waitFor()

    await details.getByRole('button', { name: 'Add guest profile' }).click()
    const guest = page.getByRole('dialog', { name: 'Guest information' })
    await guest.getByRole('button', { name: 'Save' }).click()
    await guest.getByText('Select an ID type.').waitFor()
    await guest.getByLabel('ID type').selectOption({ label: 'Passport' })
    await guest.getByLabel('ID number').fill('A1234567')
    await guest.getByLabel('Issue date').fill('2022-01-10')
    await guest.getByLabel('Expiry date').fill('2032-01-09')
    await guest.getByLabel('Identification document').setInputFiles({ name: 'passport.png', mimeType: 'image/png', buffer: Buffer.from('png') })
    await guest.getByRole('button', { name: 'Save' }).click()
    await toast(page, 'The guest profile was saved.').waitFor()
    expect(accounts.uploads).toBe(1)
    expect(accounts.extensionProfiles['18/guest']).toMatchObject({ idTypeId: 1, idNo: 'A1234567', issueDate: '2022-01-10', idFileName: 'guests/18/id-1.png' })
    await details.getByRole('button', { name: 'Download document' }).waitFor()
    await shot('transactor-detail')
  })

  it("ticks a supplier's products and saves them", async () => {
    const accounts = served.service.screens.accounts
    await openSignedIn('/operations/accounts/transactoraccounts', 'bookkeeper')
    await rowMenu('Bayo Stores', 'View Details')
    await page.getByRole('dialog', { name: 'Bayo Stores' }).getByRole('button', { name: 'Manage products' }).click()
    const products = page.getByRole('dialog', { name: 'Products supplied by Bayo Stores' })
    await products.getByRole('button', { name: 'Save 1 products' }).waitFor()
    await products.getByLabel('Bread loaf').check()
    await products.getByRole('button', { name: 'Save 2 products' }).click()
    await toast(page, 'Supplier products saved.').waitFor()
    expect(accounts.supplierProducts['19']).toEqual([101, 102])
  })
})
