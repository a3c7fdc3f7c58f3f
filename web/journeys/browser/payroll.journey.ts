import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'

const served = servedPage()
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'people'), { size: { width: 1280, height: 800 }, timeoutMs: 10_000 })

const completions = () => served.service.requests.filter((request) => request.method === 'POST' && /\/payroll\/runs\/\d+\/complete$/.test(request.path))

describe('a payroll run in Chromium', () => {
  it('is previewed, generated, approved and paid at two banks; with the reply lost nothing is resent and the run reads Completed', async () => {
    const { page } = browser
    const payroll = served.service.screens.payroll
    await openPath(page, '/operations/payroll')
    await page.getByText('No payroll runs').waitFor()
    await page.getByRole('button', { name: 'Generate payroll' }).click()
    const dialog = page.getByRole('dialog', { name: 'Generate payroll' })
    await dialog.getByLabel('Month').fill('2026-11')
    await expect.poll(() => dialog.getByRole('button', { name: 'Generate payroll' }).count()).toBe(0)
    await dialog.getByRole('button', { name: 'Preview' }).click()
    await dialog.getByRole('definition').filter({ hasText: '3' }).first().waitFor()
    await dialog.getByRole('switch', { name: 'Pension' }).click()
    await expect.poll(() => dialog.getByRole('button', { name: 'Generate payroll' }).count()).toBe(0)
    await dialog.getByRole('button', { name: 'Preview' }).click()
    await dialog.getByRole('button', { name: 'Generate payroll' }).click()
    await toast(page, 'Payroll generated').waitFor()
    await page.getByRole('heading', { name: /Payroll details · November 2026/ }).waitFor()
    const generated = served.service.requests.filter((request) => request.path === '/human-resources/payroll/runs/generate').at(-1)
    expect(JSON.parse(generated?.body ?? '{}')).toEqual({ valueDate: '2026-11-01', calculateTax: true, calculatePension: false, calculateAttendance: true })
    expect(generated?.query.get('replacePending')).toBe('false')

    await page.getByRole('button', { name: 'Ignore' }).click()
    await toast(page, 'Wage item ignored').waitFor()
    await page.getByRole('button', { name: 'Approve' }).click()
    await page.getByRole('alertdialog').getByRole('button', { name: 'Approve' }).click()
    await toast(page, 'Payroll approved').waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'payroll-run-1280.png'), fullPage: true })
    expect(await accessibilityProblems(page)).toEqual([])

    await page.getByRole('button', { name: 'Record payment' }).click()
    const pay = page.getByRole('dialog', { name: 'Record payment' })
    const complete = pay.getByRole('button', { name: 'Complete payroll' })
    await pay.getByLabel('Pay Harbour Bank from').selectOption({ label: 'Harbour Bank' })
    expect(await complete.isDisabled()).toBe(true)
    await pay.getByLabel('Pay Marina Trust from').selectOption({ label: 'Cash' })
    payroll.dropReplies.push('POST /payroll/runs/:id/complete')
    await complete.click()
    await pay.getByText('This payroll now reads Completed.').waitFor()
    expect(await pay.getByRole('button', { name: 'Retry' }).count()).toBe(0)
    expect(completions()).toHaveLength(1)
    expect(payroll.payments.map(({ payrollBankId, cashAccountId }) => ({ payrollBankId, cashAccountId }))).toEqual([
      { payrollBankId: 1, cashAccountId: 21 },
      { payrollBankId: 2, cashAccountId: 1 },
    ])
    expect(typeof payroll.payments[0].idempotencyKey).toBe('string')
    await pay.getByRole('button', { name: 'Close', exact: true }).last().click()
    await page.getByText('Completed').first().waitFor()
    expect(await page.getByRole('button', { name: 'Record payment' }).count()).toBe(0)
    expect(completions()).toHaveLength(1)

    await page.setViewportSize({ width: 390, height: 844 })
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'payroll-run-390.png'), fullPage: true })
    expect(await accessibilityProblems(page)).toEqual([])
  })
})
