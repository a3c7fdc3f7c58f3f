import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { DefaultTokenTiming, issueToken } from '../fakeService/businessModel.ts'
import { launchChromium } from '../support/chromium.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'
import { readAs } from '../support/isolation.ts'

// Approvals, coupons, refunds, the pending-sales queue and receipt
// verification in Chromium against the fake business service.
const served = servedPage()
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page
let pictures: string

beforeAll(async () => {
  pictures = await screenshotFolder('chromium')
})

// A fresh browser profile for every journey: nothing set up, nobody signed in.
beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  page.on('console', (message) => {
    if (process.env.QUILLMAR_JOURNEY_CONSOLE) console.log(`[page] ${message.text()}`)
  })
  page.setDefaultTimeout(10_000)
  await page.setViewportSize({ width: 1200, height: 820 })
  await dismissAppPrompt(page)
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

const signInAs = (username: string): Promise<void> => signInToSolo(page, served.site.origin, username)

const open = (path: string): Promise<void> => openPath(page, path)

// A journey screen as a signed-in cashier without the discount role.
async function journeyScreen(name: string): Promise<void> {
  const cashier = served.service.business.users.get('cashier')
  if (!cashier) throw new Error('the fake service has no cashier')
  await page.addInitScript((token) => {
    if (window !== window.top) return
    localStorage.setItem('quillmar_access_token', token)
  }, issueToken(cashier, DefaultTokenTiming))
  await page.goto(`${served.site.origin}/?screen=${name}`)
}

async function approveInPlace(): Promise<void> {
  const dialog = page.getByRole('dialog', { name: 'Approval Required' })
  await dialog.getByRole('button', { name: /Approve Now/ }).click()
  const credentials = page.getByRole('dialog', { name: 'Approve Now' })
  await credentials.getByLabel('Username').fill('supervisor')
  await credentials.getByLabel('Password').fill('approve-41')
  await credentials.getByRole('button', { name: 'Approve' }).click()
  await page.getByText('Approved by Ada Supervisor.').waitFor()
}

const count = (method: string, path: string): number => served.service.requests.filter((request) => request.method === method && request.path === path).length

describe('approvals and discounts', () => {
  it('a discount above the cashier’s limit is approved in place by a supervisor', async () => {
    await journeyScreen('discount-approval')
    await page.getByRole('button', { name: 'Apply Discount' }).click()
    const dialog = page.getByRole('dialog', { name: 'Approval Required' })
    await dialog.waitFor()
    await page.screenshot({ path: join(pictures, 'approval-dialog-1200x820.png') })
    await dialog.getByRole('button', { name: /Approve Now/ }).click()
    await page.getByText('Enter the credentials of an authorised user to approve the Discount.').waitFor()
    await page.getByLabel('Username').fill('supervisor')
    await page.getByLabel('Password').fill('approve-41')
    await page.screenshot({ path: join(pictures, 'approval-dialog-credentials-1200x820.png') })
    await page.getByRole('button', { name: 'Approve' }).click()
    await page.getByText('Approved by Ada Supervisor.').waitFor()
    await page.screenshot({ path: join(pictures, 'approval-dialog-approved-1200x820.png') })
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByText(/Discount approved by Ada Supervisor \(approval-\d+\)/).waitFor()
    const created = served.service.screens.approvalSessions.at(-1)
    expect(created).toMatchObject({ actionType: 0, payload: '{"amount":50,"total":400}', status: 1, approvedByName: 'Ada Supervisor' })
  })

  it('sells with a coupon: validated, approved for the cashier and sent with the sale', async () => {
    await journeyScreen('coupon-sale')
    await page.getByRole('button', { name: 'Coupon' }).click()
    await page.getByRole('textbox', { name: 'Coupon code' }).fill('save100')
    expect(await page.getByRole('textbox', { name: 'Coupon code' }).inputValue()).toBe('SAVE100')
    await page.getByRole('button', { name: 'Validate' }).click()
    await page.getByText('₦100.00 off').waitFor()
    await page.getByRole('button', { name: 'Apply Coupon' }).click()
    await approveInPlace()
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: 'Complete Sale' }).click()
    await page.getByText(/completed with coupon SAVE100/).waitFor()
    const sale = served.service.sales.book.sales.find((candidate) => candidate.uniqueReference === 'journey-coupon-sale')
    expect(sale?.request.coupon).toEqual({ couponIds: [501], authorizer: { id: '41', username: 'Ada Supervisor' } })
    expect(served.service.screens.approvalSessions.at(-1)).toMatchObject({ actionType: 0, payload: '{"couponCode":"SAVE100","value":100}' })
  })
})

// The service knows a refund and its payment by no key: after no answer the
// page reads back what it holds, and sends nothing again once it finds it.
const RecordedText = 'No answer came back, but the service holds it. It was recorded.'

describe('refunds', () => {
  it('creates, authorises and pays a refund in cash once, although the service’s replies are lost: each is read back, not sent again', async () => {
    await signInAs('refunder')
    await open('/sales/sales/refund')
    await page.getByText('No active refunds').waitFor()
    served.service.screens.dropReplies.push('POST /sales/refund', 'POST /sales/refunds/pay')
    await page.getByRole('button', { name: 'New Refund' }).click()
    await page.getByLabel('Receipt number').fill('R-2001')
    await page.getByLabel('Receipt number').press('Enter')
    const more = page.getByRole('button', { name: readAs('More of Basmati Rice 5kg') })
    await more.click()
    await more.click()
    await page.getByText('Total Refund Amount:').waitFor()
    expect(await page.locator('.refund-dialog__total').textContent()).toContain('1,800.00')
    await page.getByRole('button', { name: 'Issue Refund' }).click()
    await page.getByText(RecordedText).waitFor()
    await page.getByText('Refund recorded successfully (Refund #701).').waitFor()
    await page.getByRole('button', { name: 'Done' }).click()
    await page.getByText('#R-2001').first().click()
    await page.getByRole('dialog', { name: 'Refund Details — Pending Authorization' }).getByRole('button', { name: 'Authorize Refund' }).click()
    const payment = page.getByRole('dialog', { name: 'Process Refund Payment' })
    await payment.getByRole('button', { name: 'Confirm Payment' }).click()
    // Once paid the dialog is named for its outcome.
    const complete = page.getByRole('dialog', { name: 'Refund Complete' })
    await complete.getByText(RecordedText).waitFor()
    await complete.getByText('Refund payment processed successfully (Refund #701).').waitFor()
    await complete.getByRole('button', { name: 'Done' }).click()
    await page.getByText('No active refunds').waitFor()
    expect(served.service.screens.refunds).toHaveLength(1)
    expect(served.service.screens.refundPayments).toEqual([expect.objectContaining({ refundId: 701, paymentMode: 0, accountId: 1 })])
    expect(count('POST', '/sales/refund')).toBe(1)
    expect(count('POST', '/sales/refunds/pay')).toBe(1)
  })
})

describe('the pending sales queue', () => {
  it('Sync All uploads a queued sale and clears it from the device', async () => {
    await signInAs('refunder')
    await open('/sales/sales/pending')
    await page.getByText('No pending sales on this device').waitFor()
    const identity = served.service.requests.filter((request) => typeof request.headers.outletid === 'string').at(-1)?.headers
    const receiptNo = 'O1765846800000-JRNY01'
    await page.evaluate(
      ({ id, owner }) =>
        new Promise<void>((resolve, reject) => {
          const opening = indexedDB.open('QuillmarDB')
          opening.onsuccess = () => {
            const transaction = opening.result.transaction('offlineSales', 'readwrite')
            transaction.objectStore('offlineSales').put({
              id,
              offlineReceiptNo: id,
              requestPayload: {
                storeId: 1,
                items: [{ itemId: 2, type: 0, quantity: 1, price: 100 }],
                payments: [{ type: 0, amount: 100 }],
                offlineReceiptNo: id,
                offlineCapturedAt: '2026-03-02T09:15:00.000',
                offlineCapturedBy: { id: 7, username: 'refunder' },
                device: { id: owner.deviceId, pointOfSaleId: 11, description: 'Front till' },
                uniqueReference: id,
              },
              meta: { items: 1, customerName: 'Walk-in' },
              owner,
              status: 'queued',
              timestamp: '2026-03-02T09:15:00.000',
              syncAttempts: 0,
              lastSyncAttempt: null,
              lastError: null,
              hash: '',
            })
            transaction.oncomplete = () => {
              resolve()
            }
            transaction.onerror = () => {
              reject(new Error('the sale was not stored'))
            }
          }
          opening.onerror = () => {
            reject(new Error('the database did not open'))
          }
        }),
      { id: receiptNo, owner: { businessId: 'solo', outletId: String(identity?.outletid), deviceId: String(identity?.deviceid) } },
    )
    await page.getByRole('button', { name: 'Refresh' }).click()
    await page.getByRole('row', { name: new RegExp(receiptNo) }).waitFor()
    await page.screenshot({ path: join(pictures, 'pending-sales-1200x820.png') })
    await page.getByRole('button', { name: 'Sync All' }).click()
    await page.getByText('No pending sales on this device').waitFor()
    expect(served.service.sales.book.sales.filter((sale) => sale.offlineReceiptNo === receiptNo)).toHaveLength(1)
    await page.getByRole('tab', { name: /On the server/ }).click()
    await page.getByText('With errors').waitFor()
    await page.getByRole('columnheader', { name: 'Retry status' }).waitFor()
    await page.screenshot({ path: join(pictures, 'pending-sales-server-1200x820.png') })
  })
})

describe('receipt verification', () => {
  it('verifies a printed receipt with the business and the deployment alone, and refuses an unknown one', async () => {
    await page.goto(`${served.site.origin}/verify-receipt?businessId=solo&reference=VR-7781`)
    await page.getByRole('heading', { name: 'Verified receipt' }).waitFor()
    await page.getByText('Receipt R-1001').waitFor()
    await page.screenshot({ path: join(pictures, 'verify-receipt-1200x820.png') })
    const asked = served.service.requests.filter((request) => request.path === '/sales/receipts/verify/VR-7781')
    expect(asked.length).toBeGreaterThan(0)
    for (const request of asked) {
      expect(request.headers.businessid).toBe('solo')
      expect(request.headers.deployment).toBe('cloud')
      expect(Object.keys(request.headers).filter((name) => ['authorization', 'deviceid', 'outletid', 'x-client-version', 'x-runtime', 'x-platform', 'x-correlation-id', 'cookie'].includes(name))).toEqual([])
    }
    await page.goto(`${served.site.origin}/verify-receipt?businessId=solo&reference=VR-0000`)
    await page.getByText('This receipt could not be verified.').waitFor()
  })
})
