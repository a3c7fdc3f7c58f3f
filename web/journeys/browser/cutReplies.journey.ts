import { describe, expect, it } from 'vitest'
import { browserPage } from '../support/browserPage.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { toast } from '../support/toasts.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// Money writes through a proxy that cuts their replies: whatever the browser or
// the user sends again, the service ends with one record. A move of cash to a
// bank and an asset are known to the service by no key: their replies are cut
// after the headers or half the body, where the browser sends nothing again
// itself, and the page reads back what the service holds.

const served = servedPage({ cuttingProxy: true })
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'ada'), { timeoutMs: 15_000 })

const Cuts: Cut[] = ['after-headers', 'half-body']
const RecordedText = 'No answer came back, but the service holds it. It was recorded.'

describe('a cash-to-bank move whose reply is cut', () => {
  it.each(Cuts)('cut %s: one record', async (cut) => {
    const { page } = browser
    const cash = served.service.screens.cash
    cash.transfers.length = 0
    await openPath(page, '/operations/accounts/cashevacuation')
    await page.getByRole('button', { name: 'Cash to Bank' }).click()
    const dialog = page.getByRole('dialog', { name: 'Cash to Bank' })
    await dialog.getByLabel('Cash account').selectOption({ index: 1 })
    await dialog.getByLabel('Bank account').selectOption({ index: 1 })
    await dialog.getByLabel('Amount').fill('1500')
    served.proxy?.cutNext('POST /cash-control/cash-to-bank', cut)
    await dialog.getByRole('button', { name: 'Post' }).click()
    await dialog.getByText(RecordedText).waitFor()
    expect(await dialog.getByRole('button', { name: 'Post' }).isDisabled()).toBe(true)
    await dialog.getByRole('button', { name: 'Cancel' }).click()
    await dialog.waitFor({ state: 'detached' })
    expect(cash.transfers).toEqual([expect.objectContaining({ amount: 1500 })])
  })
})

describe('an asset registration whose reply is cut', () => {
  it.each(Cuts)('cut %s: one record', async (cut) => {
    const { page } = browser
    const assets = served.service.screens.assets
    assets.assets.length = 0
    await openPath(page, '/operations/accounts/assets')
    await page.getByRole('button', { name: 'New purchase' }).click()
    const form = page.getByRole('dialog', { name: 'Add asset purchase' })
    await form.getByLabel('Description').fill('Office desk')
    await form.getByLabel('Asset tag').fill(`FA-${cut}`)
    await form.getByLabel('Purchase value').fill('1200')
    await form.getByLabel('Useful life', { exact: true }).fill('2')
    await form.getByLabel('Category').selectOption({ label: 'General' })
    await form.getByLabel('Fixed asset account').selectOption({ label: 'Furniture and fittings' })
    await form.getByLabel('Depreciation account').selectOption({ label: 'Depreciation expense' })
    await form.getByLabel('Vendor').selectOption({ label: 'Bayo Stores' })
    served.proxy?.cutNext('POST /fixed-assets', cut)
    await form.getByRole('button', { name: 'Register asset' }).click()
    await form.waitFor({ state: 'detached' })
    await toast(page, RecordedText).waitFor()
    expect(assets.assets).toEqual([expect.objectContaining({ body: expect.objectContaining({ tagNo: `FA-${cut}` }) as unknown })])
  })
})

describe('a customer deposit whose reply is cut and whose dialog is then closed', () => {
  it('is held with its key: opened again it shows that deposit, locked, and its Retry records it once', async () => {
    const { page } = browser
    const accounts = served.service.screens.accounts
    accounts.postings.length = 0
    const dialog = page.getByRole('dialog', { name: 'Customer Deposit' })
    const openDeposit = () => page.goto(`${served.site.origin}/?screen=customer-deposit`)
    const amount = dialog.getByLabel('Amount')
    // Half a body came back: the browser has an answer it cannot read and sends nothing again.
    served.proxy?.cutNext('POST /transactor-accounts/18/transactions', 'half-body')
    await openDeposit()
    await amount.fill('2500')
    await dialog.getByLabel('Receipt').selectOption('none')
    await dialog.getByRole('button', { name: 'Post Customer Deposit' }).click()
    await dialog.getByText('pressing it will not record it twice', { exact: false }).waitFor()
    await dialog.getByRole('button', { name: 'Cancel' }).click()
    await page.getByText('Deposit dialog closed with nothing').waitFor()
    expect(accounts.postings).toHaveLength(1)

    await openDeposit()
    await dialog.getByText('Not confirmed').waitFor()
    expect(await amount.inputValue()).toBe('2500')
    expect(await amount.isDisabled()).toBe(true)
    await dialog.getByLabel('Receipt').selectOption('none')
    await dialog.getByRole('button', { name: 'Retry' }).click()
    await page.getByText(/Deposit dialog closed with \d+/).waitFor()
    expect(await page.getByText(/Deposit dialog closed with/).textContent()).toBe(`Deposit dialog closed with ${String(accounts.postings[0]?.journalId)}`)
    expect(accounts.postings.map((posting) => ({ transactorId: posting.transactorId, amount: posting.body.amount }))).toEqual([{ transactorId: 18, amount: 2500 }])
  })
})
