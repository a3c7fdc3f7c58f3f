import { describe, expect, it } from 'vitest'
import { payrollData } from '../../src/features/payroll/fakeRoutes.ts'
import { transferData } from '../../src/features/transfers/fakeRoutes.ts'
import { browserPage } from '../support/browserPage.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// Writes the service guards by the state of their record, through a proxy
// that cuts their replies: a transfer's receipt and a payroll's payment. The
// service knows them by no key, so each reply is cut after the headers or half
// the body, or never comes until the page gives up, where the browser sends
// nothing again itself; the page reads the record back, says it was recorded,
// and the service holds it once.

const served = servedPage({ cuttingProxy: true })
const browser = browserPage(undefined, { size: { width: 1280, height: 800 }, timeoutMs: 15_000 })
const Cuts: Cut[] = ['after-headers', 'half-body']
const RecordedText = 'No answer came back, but the service holds it. It was recorded.'

const posted = (path: string) => served.service.requests.filter((request) => request.method === 'POST' && request.path === path)

describe('a transfer receipt whose reply is cut', () => {
  it.each<Cut>([...Cuts, 'held'])('cut %s: read back as recorded, and after a reload the transfer reads Completed with one receipt', async (cut) => {
    const { page } = browser
    if (cut === 'held') await page.clock.install()
    const transfers = Object.assign(served.service.screens.transfers, transferData())
    // Sent from Main Store to the Warehouse, both of this page's outlet.
    transfers.movements.push({ moveId: 50, movementNo: 'TRF-0050', fromStoreId: 1, toStoreId: 3, statusId: 0, enteredOn: '2026-12-16T10:00:00', staff: 'Ada Tester', receivedBy: null, receivedOn: null, items: [{ productId: 101, quantity: 2, unitCost: 900 }] })
    const before = posted('/transfers/50/receive').length
    await signInToSolo(page, served.site.origin, 'stockman')
    await openPath(page, '/operations/stocks/storetransfer/details/50')
    const receive = page.getByRole('button', { name: 'Receive Transfer' })
    served.proxy?.cutNext('POST /transfers/50/receive', cut)
    await receive.click()
    if (cut === 'held') {
      await expect.poll(() => transfers.receipts.length).toBe(1)
      await page.clock.fastForward('00:31')
    }
    await page.getByText(RecordedText).waitFor()
    await page.getByText('Completed').first().waitFor()
    expect(await receive.count()).toBe(0)

    await page.reload()
    await page.getByRole('heading', { name: 'Audit Trail' }).waitFor()
    await page.getByText('Completed').first().waitFor()
    expect(await receive.count()).toBe(0)
    expect(posted('/transfers/50/receive')).toHaveLength(before + 1)
    expect(transfers.receipts.filter((receipt) => receipt.id === '50')).toHaveLength(1)
    expect(transfers.movements.find((movement) => movement.moveId === 50)?.statusId).toBe(1)
  })
})

describe('a payroll payment whose reply is cut', () => {
  it.each(Cuts)('cut %s: the dialog says it was recorded, and closed the run reads Completed with one payment, offering none again', async (cut) => {
    const { page } = browser
    const payroll = Object.assign(served.service.screens.payroll, payrollData())
    payroll.runs.push({ payrollId: 40, valueDate: '2026-11-01', status: 1, wages: [{ wageId: 1, staff: 'Ann Okafor', bankId: 1, bank: 'Harbour Bank', accountNo: '0011223344', items: [{ itemId: 11, remarks: 'Basic salary', credit: 150000, debit: 0, canBeIgnored: false }] }] })
    const before = posted('/human-resources/payroll/runs/40/complete').length
    await signInToSolo(page, served.site.origin, 'people')
    await openPath(page, '/operations/payroll')
    await page.getByRole('link', { name: 'November 2026' }).click()
    await page.getByRole('button', { name: 'Record payment' }).click()
    const pay = page.getByRole('dialog', { name: 'Record payment' })
    await pay.getByLabel('Pay Harbour Bank from').selectOption({ label: 'Cash' })
    served.proxy?.cutNext('POST /human-resources/payroll/runs/40/complete', cut)
    await pay.getByRole('button', { name: 'Complete payroll' }).click()
    await pay.getByText('This payroll now reads Completed. Its payment was recorded; nothing more is sent.').waitFor()
    expect(await pay.getByRole('button', { name: 'Retry' }).count()).toBe(0)

    await pay.getByRole('button', { name: 'Close', exact: true }).last().click()
    await pay.waitFor({ state: 'detached' })
    await page.getByText('Completed').first().waitFor()
    expect(await page.getByRole('button', { name: 'Record payment' }).count()).toBe(0)
    expect(posted('/human-resources/payroll/runs/40/complete')).toHaveLength(before + 1)
    expect(payroll.payments).toEqual([expect.objectContaining({ payrollId: 40, payrollBankId: 1, cashAccountId: 1 })])
  })
})
