import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { payrollData } from '../../src/features/payroll/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { toast } from '../support/toasts.ts'
import { readAs } from '../support/isolation.ts'

const served = servedPage({ cuttingProxy: true })
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'people'), { size: { width: 1280, height: 800 }, timeoutMs: 10_000 })

async function lookAt(name: string): Promise<void> {
  await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), `${name}-1280.png`), fullPage: true })
  expect(await accessibilityProblems(browser.page)).toEqual([])
}

const codes = () => browser.page.locator('tbody tr td:first-child').allInnerTexts()

describe('payroll set-up in Chromium', () => {
  it('lists payroll banks and pension managers by code, adds one of each and keeps an assigned bank', async () => {
    await openPath(browser.page, '/administrative/payroll/manage/banks')
    await browser.page.getByRole('cell', { name: 'Marina Trust', exact: true }).waitFor()
    expect(await codes()).toEqual(['HRB', 'MRT'])

    await browser.page.getByRole('button', { name: 'Add bank' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Add payroll bank' })
    await dialog.getByLabel('Code').fill('ABK')
    await dialog.getByLabel('Name').fill('Anchor Bank')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Payroll bank saved').waitFor()
    await browser.page.getByRole('cell', { name: 'Anchor Bank', exact: true }).waitFor()
    expect(await codes()).toEqual(['ABK', 'HRB', 'MRT'])
    expect(served.service.screens.payroll.banks.at(-1)).toMatchObject({ code: 'ABK', name: 'Anchor Bank' })
    await browser.page.getByRole('button', { name: /Code/ }).click()
    expect(await codes()).toEqual(['MRT', 'HRB', 'ABK'])
    await lookAt('payroll-banks')

    await browser.page.getByRole('button', { name: readAs('Delete Harbour Bank') }).click()
    const ask = browser.page.getByRole('alertdialog', { name: 'Delete payroll bank?' })
    await ask.getByText(readAs('Harbour Bank will be permanently deleted. Records assigned to payroll staff cannot be deleted.')).waitFor()
    await ask.getByRole('button', { name: 'Delete' }).click()
    await toast(browser.page, 'Unable to delete an assigned payroll bank').waitFor()
    expect(served.service.screens.payroll.banks.map((bank) => bank.code)).toContain('HRB')

    await browser.page.getByRole('tab', { name: 'Pension managers' }).click()
    await browser.page.waitForURL(/\/pension-managers$/)
    await browser.page.getByRole('cell', { name: 'Keel Pensions', exact: true }).waitFor()
    await browser.page.getByRole('button', { name: 'Add pension manager' }).click()
    const manager = browser.page.getByRole('dialog', { name: 'Add pension manager' })
    await manager.getByLabel('Code').fill('PM1')
    await manager.getByLabel('Name').fill('Anchor Pensions')
    await manager.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Pension manager saved').waitFor()
    await browser.page.getByRole('cell', { name: 'Anchor Pensions', exact: true }).waitFor()
    expect(await codes()).toEqual(['PM1', 'PM2'])
    await lookAt('pension-managers')
  })

  // The disbursal lands and its reply is cut once the headers or half the body
  // have come, so the browser never sends it again itself: the page must read
  // the loan back and offer nothing more.
  it.each<Cut>(['after-headers', 'half-body'])('requests, approves and disburses a staff loan; with the disbursal reply cut (%s) it is recorded once', async (cut) => {
    const payroll = served.service.screens.payroll
    Object.assign(payroll, payrollData())
    await openPath(browser.page, '/operations/staffloans/loans')
    await browser.page.getByText('No staff loans').waitFor()
    await lookAt('staff-loans-empty')

    await browser.page.getByRole('button', { name: 'New loan' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'New loan' })
    await dialog.getByLabel('Staff member').selectOption({ label: 'Ann Okafor' })
    await dialog.getByLabel('Loan amount').fill('50000')
    await dialog.getByLabel('Payroll installment').fill('60000')
    await dialog.getByRole('button', { name: 'Create request' }).click()
    await dialog.getByText('The installment cannot be above the loan amount.').waitFor()
    await dialog.getByLabel('Payroll installment').fill('5000')
    await dialog.getByLabel('First repayment date').fill('2027-01-31')
    await dialog.getByRole('button', { name: 'Create request' }).click()
    await toast(browser.page, 'Staff loan request created').waitFor()
    expect(payroll.loans).toMatchObject([{ staffId: 11, amount: 50000, installment: 5000, startDate: '2027-01-31', status: 0 }])

    await browser.page.getByRole('button', { name: 'Approve' }).click()
    const approve = browser.page.getByRole('alertdialog', { name: 'Approve staff loan?' })
    await approve.getByText(/^Ann Okafor: .*50,000.*\.$/).waitFor()
    await approve.getByRole('button', { name: 'Approve' }).click()
    await toast(browser.page, 'Loan approved').waitFor()

    await browser.page.getByRole('button', { name: 'Confirm disbursement' }).click()
    const confirm = browser.page.getByRole('alertdialog', { name: 'Confirm staff loan?' })
    await confirm.getByText('This posts the loan to cash and staff receivables.', { exact: false }).waitFor()
    served.proxy?.cutNext(`POST /human-resources/payroll/loans/${String(payroll.loans[0].loanId)}/disburse`, cut)
    await confirm.getByRole('button', { name: 'Confirm disbursement' }).click()
    await confirm.getByText('This loan now reads Disbursed. Its disbursal was recorded; nothing more is sent.').waitFor()
    expect(await confirm.getByRole('button', { name: 'Retry' }).count()).toBe(0)
    expect(await confirm.getByRole('button', { name: 'Confirm disbursement' }).count()).toBe(0)
    await lookAt('staff-loan-reread')
    // The user's next step: close, and the list offers no disbursal to press again.
    await confirm.getByRole('button', { name: 'Close', exact: true }).last().click()
    await confirm.waitFor({ state: 'detached' })
    await browser.page.getByRole('cell', { name: 'Disbursed', exact: true }).waitFor()
    expect(payroll.disbursals).toHaveLength(1)
    expect(typeof payroll.disbursals[0].idempotencyKey).toBe('string')
    expect(await browser.page.getByRole('button', { name: 'Confirm disbursement' }).count()).toBe(0)
    await lookAt('staff-loans')
  })

  it('adds a payroll deduction; an applied adjustment offers neither edit nor delete', async () => {
    const payroll = served.service.screens.payroll
    await openPath(browser.page, '/operations/payroll/adjustments')
    await browser.page.getByText('No adjustments').waitFor()
    await browser.page.getByText('Add one-off payroll inputs before generating the relevant payroll.').waitFor()
    await lookAt('payroll-adjustments-empty')

    await browser.page.getByRole('button', { name: 'Add adjustment' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Add payroll adjustment' })
    await dialog.getByLabel('Staff member').selectOption({ label: 'Ann Okafor' })
    await dialog.getByLabel('Type').selectOption({ label: 'Deduction' })
    await dialog.getByLabel('Amount').fill('2500')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('Enter the reason.').waitFor()
    await dialog.getByLabel('Reason').fill('Uniform replacement')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Adjustment saved').waitFor()
    await browser.page.getByRole('cell', { name: 'Uniform replacement', exact: true }).waitFor()
    expect(payroll.adjustments.at(-1)).toMatchObject({ staffId: 11, remarks: 'Uniform replacement', credit: 0, debit: 2500, applied: false })
    expect(await browser.page.getByRole('cell', { name: /^−.*2,500/ }).count()).toBe(1)

    await browser.page.getByLabel('Status', { exact: true }).selectOption({ label: 'All' })
    await browser.page.getByRole('cell', { name: 'October overtime', exact: true }).waitFor()
    expect(await browser.page.getByRole('button', { name: readAs('Edit adjustment for Tunde Bakare') }).count()).toBe(0)
    expect(await browser.page.getByRole('button', { name: readAs('Delete adjustment for Tunde Bakare') }).count()).toBe(0)
    await lookAt('payroll-adjustments')

    await browser.page.getByRole('button', { name: readAs('Delete adjustment for Ann Okafor') }).click()
    const ask = browser.page.getByRole('alertdialog', { name: 'Delete payroll input?' })
    await ask.getByText('This pending input will be permanently deleted.').waitFor()
    await ask.getByRole('button', { name: 'Delete' }).click()
    await toast(browser.page, 'Payroll input deleted').waitFor()
    await browser.page.getByRole('cell', { name: 'Uniform replacement', exact: true }).waitFor({ state: 'detached' })
  })

  it('edits an enrolled member keeping their pay components; a payroll staff list that fails to load offers no enrolment until it loads', async () => {
    const payroll = served.service.screens.payroll
    await openPath(browser.page, '/administrative/payroll/manage')
    await browser.page.getByRole('button', { name: 'Ann Okafor', exact: true }).waitFor()
    const enrol = browser.page.getByRole('button', { name: 'Enrol staff (1)' })
    expect(await enrol.isEnabled()).toBe(true)
    await lookAt('payroll-staff')

    await browser.page.getByRole('button', { name: 'Ann Okafor', exact: true }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Edit payroll staff' })
    await dialog.getByLabel('Payroll bank').selectOption({ label: 'Marina Trust' })
    await dialog.getByLabel('Account number').fill('0123456789')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Payroll staff saved').waitFor()
    const saved = served.service.requests.filter((request) => request.method === 'PUT' && request.path === '/human-resources/payroll/staff').at(-1)
    expect(JSON.parse(saved?.body ?? '{}')).toMatchObject({ staffId: 11, bankId: 2, accountNo: '0123456789', attendanceGroupId: 1, pensionManagerId: 1, premiums: [{ premiumId: 3, credit: 20000, debit: 0 }] })
    expect(payroll.staff.find((member) => member.staffId === 11)?.bank).toBe('Marina Trust')

    served.service.setFault('GET /human-resources/payroll/staff', { status: 500 })
    try {
      await browser.page.reload()
      await browser.page.getByText('Payroll staff could not be loaded.').waitFor()
      expect(await browser.page.getByRole('button', { name: /^Enrol staff/ }).isDisabled()).toBe(true)
      expect(await browser.page.getByRole('button', { name: 'Ann Okafor', exact: true }).count()).toBe(0)
      await lookAt('payroll-staff-failed')
    } finally {
      served.service.setFault('GET /human-resources/payroll/staff', null)
    }
    await browser.page.getByRole('button', { name: 'Try again' }).click()
    await browser.page.getByRole('button', { name: 'Ann Okafor', exact: true }).waitFor()
    expect(await browser.page.getByRole('button', { name: 'Enrol staff (1)' }).isEnabled()).toBe(true)
  })

  it('sets pay components on both sides, switching one to a deduction that sends 0 as the credit', async () => {
    await openPath(browser.page, '/administrative/payroll/manage')
    await browser.page.getByRole('button', { name: 'Ann Okafor', exact: true }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'Edit payroll staff' })
    expect(await dialog.getByLabel(readAs('Housing allowance amount')).inputValue()).toBe('20000')
    await dialog.getByLabel(readAs('Housing allowance type')).selectOption({ label: 'Deduction' })
    await dialog.getByLabel('Transport allowance', { exact: true }).check()
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.getByText('Enter an amount of at least 0.01 for each chosen pay component.').waitFor()
    await dialog.getByLabel(readAs('Transport allowance amount')).fill('5000')
    await lookAt('payroll-pay-components')
    await browser.page.setViewportSize({ width: 390, height: 844 })
    await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), 'payroll-pay-components-390.png') })
    expect(await accessibilityProblems(browser.page)).toEqual([])
    await browser.page.setViewportSize({ width: 1280, height: 800 })
    await dialog.getByRole('button', { name: 'Save' }).click()
    await toast(browser.page, 'Payroll staff saved').waitFor()
    const saved = served.service.requests.filter((request) => request.method === 'PUT' && request.path === '/human-resources/payroll/staff').at(-1)
    expect((JSON.parse(saved?.body ?? '{}') as { premiums: unknown[] }).premiums).toEqual(
      expect.arrayContaining([
        { premiumId: 3, credit: 0, debit: 20000 },
        { premiumId: 4, credit: 5000, debit: 0 },
      ]),
    )
    expect(served.service.screens.payroll.staff.find((member) => member.staffId === 11)?.premiums).toHaveLength(2)
  })

  it('removes payroll staff without wage history, and keeps those with it', async () => {
    await openPath(browser.page, '/administrative/payroll/manage')
    await browser.page.getByRole('button', { name: readAs('Remove Tunde Bakare from payroll') }).click()
    const ask = browser.page.getByRole('alertdialog', { name: 'Remove payroll staff?' })
    await ask.getByText('Tunde Bakare will be taken off payroll. Staff with wages in past payrolls cannot be removed.').waitFor()
    await lookAt('payroll-staff-remove')
    await ask.getByRole('button', { name: 'Remove' }).click()
    await toast(browser.page, 'Payroll staff removed').waitFor()
    await browser.page.getByRole('button', { name: 'Enrol staff (2)' }).waitFor()
    expect(await browser.page.getByRole('button', { name: 'Tunde Bakare', exact: true }).count()).toBe(0)

    await browser.page.getByRole('button', { name: readAs('Remove Ann Okafor from payroll') }).click()
    await browser.page.getByRole('alertdialog', { name: 'Remove payroll staff?' }).getByRole('button', { name: 'Remove' }).click()
    await toast(browser.page, 'Payroll staff with wage history cannot be removed').waitFor()
    expect(served.service.screens.payroll.staff.map((member) => member.staffId)).toEqual([11])
  })

  it.each([
    ['/operations/payroll/staff', '/administrative/payroll/manage'],
    ['/administrative/payroll/payrollstaff', '/administrative/payroll/manage'],
    ['/operations/payroll/inputs', '/operations/payroll/adjustments'],
    ['/operations/payroll/exemptions', '/operations/attendance/exemptions'],
  ])('takes the older address %s to %s', async (from, to) => {
    await openPath(browser.page, from)
    await browser.page.waitForURL((address) => address.pathname.startsWith(to))
  })
})
