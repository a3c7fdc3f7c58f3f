import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Locator } from 'playwright-core'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { browserPage } from '../support/browserPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'ada'))

const shot = async (name: string): Promise<void> => {
  await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), `accounting-${name}.png`) })
}

async function save(dialog: Locator): Promise<void> {
  await dialog.getByRole('button', { name: 'Confirm and save' }).click()
  await toast(browser.page, 'Saved successfully.').first().waitFor()
  await dialog.waitFor({ state: 'detached' })
}

describe('accounting entries in Chromium', () => {
  it('records a bank payment once though its first reply was lost: retried by hand under the same requestId', async () => {
    const page = browser.page
    const accounting = served.service.screens.accounting
    accounting.dropNext = true
    await openPath(page, '/operations/cashcontrol/bankpayments')
    await page.getByText('No bank payments found').waitFor()
    await page.getByRole('button', { name: 'Add bank payment' }).click()
    const dialog = page.getByRole('dialog', { name: 'Add bank payment' })
    await dialog.getByLabel('Find customer / supplier').fill('bright')
    await dialog.getByRole('button', { name: 'Search' }).click()
    await dialog.getByLabel('Customer / supplier', { exact: true }).selectOption({ label: 'Brightway Stores' })
    await dialog.getByLabel('Bank account').selectOption({ label: 'Harbour Bank' })
    await dialog.getByLabel('Payment reference').fill('TRF-204')
    await dialog.getByLabel('Paid by').fill('J. Okafor')
    await dialog.getByLabel('Amount').fill('2500')
    await shot('bank-payment')
    await dialog.getByRole('button', { name: 'Confirm and save' }).click()
    await dialog.getByRole('button', { name: 'Retry' }).click()
    await toast(page, 'Saved successfully.').first().waitFor()
    await dialog.waitFor({ state: 'detached' })
    await page.getByRole('row', { name: /TRF-204/ }).getByText('Available').waitFor()
    expect(accounting.bankDeposits).toEqual([expect.objectContaining({ reference: 'TRF-204', amount: 2500, account: 'Harbour Bank' })])
    expect(served.service.requests.filter((request) => request.method === 'POST' && request.path === '/accounting/bank-deposits')).toHaveLength(2)
  })

  it('receives a cheque, moves it on and shows its audit trail', async () => {
    const page = browser.page
    await openPath(page, '/operations/accounts/cheques')
    await page.getByRole('tab', { name: 'Cheques' }).click()
    await page.getByRole('button', { name: 'Receive cheque' }).click()
    const receive = page.getByRole('dialog', { name: 'Receive cheque' })
    await receive.getByLabel('Bank account').selectOption({ label: 'Harbour Bank' })
    await receive.getByLabel('Cheque number').fill('CHQ-5512')
    await receive.getByLabel('Issuing bank').fill('North Bank')
    await receive.getByLabel('Amount').fill('1500')
    await save(receive)
    const row = page.getByRole('row', { name: /CHQ-5512/ })
    await row.getByText('Received', { exact: true }).first().waitFor()
    await row.getByRole('button', { name: 'Update status' }).click()
    const status = page.getByRole('dialog', { name: 'Update cheque status' })
    await status.getByText('Clearing posts 1500.00 after bank confirmation.').waitFor()
    await status.getByLabel('New status').selectOption({ label: 'Lodged' })
    await save(status)
    await row.getByText('Lodged').waitFor()
    await row.getByRole('button', { name: 'View audit' }).click()
    const details = page.getByRole('dialog', { name: 'Accounting details' })
    await details.getByRole('table', { name: 'Audit trail' }).getByRole('row').nth(2).waitFor()
    await shot('cheque-audit')
  })

  it('records a loan, repays part of it and shows the schedule beside the repayment', async () => {
    const page = browser.page
    const accounting = served.service.screens.accounting
    await openPath(page, '/operations/accounts/externalloans')
    await page.getByText('No external loans found').waitFor()
    await page.getByRole('button', { name: 'Record loan' }).click()
    const record = page.getByRole('dialog', { name: 'Record loan received' })
    await record.getByLabel('Bank account').selectOption({ label: 'Harbour Bank' })
    await record.getByLabel('Loan liability account').selectOption({ label: 'Harbour Loan' })
    await record.getByLabel('Interest expense account').selectOption({ label: 'Office Rent' })
    await record.getByLabel('Interest expense category').selectOption({ label: 'Loan interest' })
    await record.getByLabel('Principal', { exact: true }).fill('1200')
    await record.getByLabel('Annual interest rate (%)').fill('10')
    await shot('loan-record')
    await save(record)
    const loan = accounting.loans[0]
    const row = page.getByRole('row', { name: new RegExp(`#${String(loan.journalId)}`) })
    await row.getByRole('button', { name: 'Repay' }).click()
    const repay = page.getByRole('dialog', { name: 'Record loan repayment' })
    await repay.getByLabel('Pay from bank').selectOption({ label: 'Harbour Bank' })
    await repay.getByLabel('Principal repayment').fill('100')
    await repay.getByLabel('Interest expense').fill('10')
    await save(repay)
    await row.getByText('1100.00').waitFor()
    await row.getByRole('button', { name: 'View schedule' }).click()
    const details = page.getByRole('dialog', { name: 'Accounting details' })
    await expect.poll(async () => details.getByRole('table', { name: 'Forecast — not posted payments' }).getByRole('row').count()).toBe(13)
    await details.getByRole('table', { name: 'Actual repayments' }).getByText(`#${String(loan.repayments[0].journalId)}`).waitFor()
    await shot('loan-schedule')
  })

  it('posts no remittance for a month that was never calculated, and refuses a bank payment of −50 at the form', async () => {
    const page = browser.page
    const service = served.service
    service.screens.accounting.failingTaxMonths = ['2026-03']
    const posts = (path: string) => service.requests.filter((request) => request.method === 'POST' && request.path === path).length
    await openPath(page, '/operations/accounts/remittax')
    const month = page.getByLabel('Month')
    await month.fill('2026-02')
    await page.getByRole('button', { name: 'Calculate' }).click()
    await page.getByText('Outstanding').waitFor()
    const remit = page.getByRole('button', { name: 'Remit tax' })
    await month.fill('2026-04')
    await remit.waitFor({ state: 'detached' })
    await month.fill('2026-03')
    await page.getByRole('button', { name: 'Calculate' }).click()
    await page.getByText('The tax schedule could not be calculated.').waitFor()
    expect(await remit.count()).toBe(0)
    await shot('remit-uncalculated')
    expect(posts('/accounting/tax-remittance')).toBe(0)

    const deposits = posts('/accounting/bank-deposits')
    await openPath(page, '/operations/cashcontrol/bankpayments')
    await page.getByRole('button', { name: 'Add bank payment' }).click()
    const dialog = page.getByRole('dialog', { name: 'Add bank payment' })
    await dialog.getByLabel('Bank account').selectOption({ label: 'Harbour Bank' })
    await dialog.getByLabel('Payment reference').fill('TRF-NEG')
    await dialog.getByLabel('Amount').fill('-50')
    await dialog.getByRole('button', { name: 'Confirm and save' }).click()
    await dialog.getByText('Amount must be a number of 0 or more in steps of 0.01.').waitFor()
    await shot('bank-payment-negative')
    expect(posts('/accounting/bank-deposits')).toBe(deposits)
  })
})
