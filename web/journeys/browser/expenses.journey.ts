import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { mkdir } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import type { Page } from 'playwright-core'
import { accessibilityProblems } from '../support/accessibility.ts'
import { launchChromium } from '../support/chromium.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { dismissAppPrompt } from '../support/browserPage.ts'
import { toast } from '../support/toasts.ts'
import { stockAt } from '../../src/test/business/stockBook.ts'
import { readAs } from '../support/isolation.ts'

// Expenses against the fake business service behind a proxy that can lose
// replies: a new expense whose reply is lost is recorded once and its form
// kept; a held expense whose commit fails is finished by a commit alone.

const served = servedPage({ cuttingProxy: true })
const Shots = process.env.QUILLMAR_JOURNEY_SCREENSHOTS ?? join(tmpdir(), 'shots-expenses')
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  await mkdir(Shots, { recursive: true })
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  page.on('console', (message) => {
    if (process.env.QUILLMAR_JOURNEY_CONSOLE) console.log(`[page] ${message.text()}`)
  })
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(15_000)
  await dismissAppPrompt(page)
})

afterEach(async () => {
  for (const route of ['GET /expenses/report-page', 'POST /expenses/pending/expense-approval-900/commit']) served.service.setFault(route, null)
  await chromium?.close()
  chromium = null
})

const count = (method: string, path: string): number => served.service.requests.filter((request) => request.method === method && request.path === path).length

async function look(name: string): Promise<void> {
  await page.screenshot({ path: join(Shots, `${name}-1280x800.png`) })
  expect(await accessibilityProblems(page)).toEqual([])
}

async function openExpenses(): Promise<void> {
  await signInToSolo(page, served.site.origin, 'admin')
  await openPath(page, '/operations/expenses/manage')
  await page.getByRole('heading', { name: 'Expenses' }).waitFor()
}

// Opens a new entry from the "New Expense" menu.
async function newEntry(choice: string, title: string) {
  await openExpenses()
  await page.getByRole('button', { name: 'New Expense' }).click()
  await page.getByRole('menuitem', { name: choice }).click()
  return page.getByRole('dialog', { name: title })
}

// A general expense paid from Harbour into "Fuel and power", its remarks typed.
async function newGeneralExpense(remarks: string) {
  const form = await newEntry('General Expense', 'New General Expense')
  await form.getByLabel('Expense Account').selectOption({ label: 'Fuel and power' })
  await form.getByLabel('Outlet').selectOption({ label: 'Harbour' })
  await form.getByLabel('Remarks').fill(remarks)
  return form
}

// Consumable use from the Main Store, its remarks typed.
async function newConsumableUse(remarks: string) {
  const form = await newEntry('Consumable', 'Record Consumable Use')
  await form.getByLabel('Store').selectOption({ label: 'Main Store' })
  await form.getByLabel('Remarks').fill(remarks)
  return form
}

// An expense and a consumable use are known to the service by no key: their
// replies are cut after the headers or half the body, where the browser sends
// nothing again itself, and the page reads the day's vouchers back.
const Recorded = 'No answer came back, but the service holds it. It was recorded.'

describe('a new expense whose reply is lost', () => {
  it.each<Cut>(['after-headers', 'half-body'])('cut %s: sent once, read back as recorded, one record', async (cut) => {
    const expenses = served.service.screens.expenses
    const before = expenses.expenses.length
    const posts = count('POST', '/expenses')
    const form = await newGeneralExpense(`Generator service ${cut}`)
    await form.getByLabel('Category of line 1').selectOption({ label: 'Diesel' })
    await form.getByLabel('Cost of line 1').fill('12500')
    await form.getByLabel('Quantity of line 1').fill('2')
    if (cut === 'half-body') await look('expenses-new-general')
    served.proxy?.cutNext('POST /expenses', cut)
    await form.getByRole('button', { name: 'Post Expense' }).click()
    await form.waitFor({ state: 'detached' })
    await toast(page, Recorded).waitFor()
    await look(`expenses-new-general-recorded-${cut}`)
    expect(count('POST', '/expenses')).toBe(posts + 1)
    expect(expenses.expenses).toHaveLength(before + 1)
    expect(expenses.expenses.at(-1)?.body).toEqual(expect.objectContaining({ remarks: `Generator service ${cut}`, expenseType: 0, items: [{ expenseId: 0, itemId: 1, cost: 12500, quantity: 2, stockId: null }] }))
  })
})

describe('consumable use whose reply is lost', () => {
  it.each<Cut>(['after-headers', 'half-body'])('cut %s: one record, read back as recorded, its journal opened', async (cut) => {
    const expenses = served.service.screens.expenses
    const uses = expenses.consumableUses.length
    // Bleach 5L in the first store.
    const bleachHeld = () => stockAt(expenses.stock, 41, 1)
    const stockBefore = bleachHeld()
    const posts = count('POST', '/expenses/consumable')
    const form = await newConsumableUse(`Cleaning ${cut}`)
    await form.getByLabel('Find product').fill('b')
    await form.getByRole('button', { name: /Bin liners/ }).waitFor()
    // Nothing of it is in stock: it cannot be taken.
    expect(await form.getByRole('button', { name: /Bin liners/ }).isDisabled()).toBe(true)
    await form.getByRole('button', { name: /Bleach 5L/ }).click()
    await form.getByLabel(readAs('Quantity of Bleach 5L')).fill(String(stockBefore + 1))
    await form.getByRole('button', { name: 'Record Use' }).click()
    await form.getByText('One or more products do not have enough stock at this store.').waitFor()
    await form.getByLabel(readAs('Quantity of Bleach 5L')).fill('2')
    if (cut === 'half-body') await look('expenses-consumable')
    served.proxy?.cutNext('POST /expenses/consumable', cut)
    await form.getByRole('button', { name: 'Record Use' }).click()
    // The use found is opened as its journal.
    const journal = page.getByRole('dialog', { name: /^Expense/ })
    await journal.getByRole('cell', { name: 'Bleach 5L' }).waitFor()
    await toast(page, Recorded).waitFor()
    await look(`expenses-consumable-recorded-${cut}`)
    expect(count('POST', '/expenses/consumable')).toBe(posts + 1)
    expect(expenses.consumableUses).toHaveLength(uses + 1)
    expect(bleachHeld()).toBe(stockBefore - 2)
    expect(expenses.consumableUses.at(-1)?.body).toEqual(expect.objectContaining({ remarks: `Cleaning ${cut}`, storeId: 1, items: [{ stockId: 801, productId: 41, quantity: 2, cost: 3500, expenseAccountId: 5 }] }))
  })
})

describe('a general expense of consumable items', () => {
  it("asks which of the category's products was used and sends its stock", async () => {
    const expenses = served.service.screens.expenses
    const form = await newGeneralExpense('Cleaning for the stock room')
    await form.getByLabel('Category of line 1').selectOption({ label: 'Cleaning supplies' })
    await form.getByLabel('Cost of line 1').fill('3400')
    await form.getByLabel('Product of line 1').waitFor()
    await form.getByRole('button', { name: 'Post Expense' }).click()
    await form.getByText('Select a product for consumable items.').waitFor()
    await look('expenses-new-general-product')
    await form.getByLabel('Product of line 1').selectOption({ label: 'Bleach 5L' })
    await form.getByRole('button', { name: 'Post Expense' }).click()
    await form.waitFor({ state: 'detached' })
    expect(expenses.expenses.at(-1)?.body).toEqual(expect.objectContaining({ remarks: 'Cleaning for the stock room', items: [{ expenseId: 0, itemId: 5, cost: 3400, quantity: 1, stockId: 801 }] }))
  })
})

describe('consumable use among the vouchers', () => {
  it('lists the use recorded as a consumable voucher of its category, opened as its journal without an edit', async () => {
    const expenses = served.service.screens.expenses
    const form = await newConsumableUse('Kitchen deep clean')
    await form.getByLabel('Find product').fill('bleach')
    await form.getByRole('button', { name: /Bleach 5L/ }).click()
    await form.getByRole('button', { name: 'Record Use' }).click()
    await page.getByRole('dialog', { name: /^Expense/ }).getByRole('button', { name: 'Close', exact: true }).click()
    const recorded = expenses.consumableUses.at(-1)?.journalId

    await page.getByRole('tab', { name: 'Details' }).click()
    const row = page.getByRole('row').filter({ hasText: 'Kitchen deep clean' })
    await row.waitFor()
    expect(await row.getByRole('cell').allTextContents()).toEqual(expect.arrayContaining(['Consumable', 'Cleaning supplies', 'APPROVED', 'Kitchen deep clean']))
    await page.getByLabel('Type').selectOption('Consumable')
    await row.waitFor()
    expect(await page.getByRole('cell', { name: 'Generator diesel' }).count()).toBe(0)
    await look('expenses-details-consumable')
    await row.click()
    const journal = page.getByRole('dialog', { name: /^Expense/ })
    await journal.getByRole('cell', { name: 'Bleach 5L' }).waitFor()
    await journal.getByText('Main Store').waitFor()
    expect(await journal.getByRole('button', { name: 'Edit' }).count()).toBe(0)
    expect(served.service.requests.some((request) => request.method === 'GET' && request.path === `/expenses/journal/${String(recorded)}`)).toBe(true)
  })
})

describe('an expense edited', () => {
  it('opens from its voucher, keeps how it was paid, and shows the change once saved', async () => {
    await openExpenses()
    await page.getByRole('tab', { name: 'Details' }).click()
    await page.getByRole('cell', { name: 'Generator diesel' }).first().click()
    const journal = page.getByRole('dialog', { name: /^Expense EXP-/ })
    await journal.getByRole('cell', { name: 'Diesel' }).waitFor()
    await look('expenses-journal')
    await journal.getByRole('button', { name: 'Edit' }).click()
    const edit = page.getByRole('dialog', { name: /^Edit Expense/ })
    expect(await edit.getByLabel('Paid To').inputValue()).toBe('19')
    await edit.getByLabel('Remarks').fill('Generator diesel and filters')
    await edit.getByLabel('Cost of line 1').fill('16000')
    await look('expenses-edit')
    await edit.getByRole('button', { name: 'Save Changes' }).click()
    await journal.getByText('Generator diesel and filters').waitFor()
    expect(served.service.screens.expenses.expenses.find((entry) => entry.journalId === 501)?.body).toEqual(expect.objectContaining({ remarks: 'Generator diesel and filters', transactorId: 19, items: [expect.objectContaining({ expenseId: 1, cost: 16000 })] }))
  })
})

describe('a recurring schedule', () => {
  it('is suspended and resumed, and its pending run reviewed and posted once', async () => {
    const expenses = served.service.screens.expenses
    await openExpenses()
    await page.getByRole('tab', { name: 'Details' }).click()
    await page.getByRole('cell', { name: 'Shop rent' }).first().click()
    const panel = page.getByRole('dialog', { name: 'Shop rent' })
    await panel.getByText('Active', { exact: true }).waitFor()
    await panel.getByRole('cell', { name: 'RENT-0001' }).waitFor()
    await look('expenses-schedule')
    await panel.getByRole('button', { name: 'Suspend' }).click()
    const suspend = page.getByRole('alertdialog', { name: 'Suspend Schedule' })
    await suspend.getByText('A "Skipped" log is still created', { exact: false }).waitFor()
    await look('expenses-schedule-suspend')
    await suspend.getByRole('button', { name: 'Yes, Suspend Schedule' }).click()
    await suspend.waitFor({ state: 'detached' })
    await panel.getByText('Suspended', { exact: true }).waitFor()
    expect(await panel.getByRole('button', { name: 'Suspend' }).count()).toBe(0)
    await panel.getByRole('button', { name: 'Resume' }).click()
    const resume = page.getByRole('alertdialog', { name: 'Resume Schedule' })
    expect(await resume.getByRole('button', { name: 'Confirm Resume' }).isDisabled()).toBe(true)
    await resume.getByLabel('Skip to next due date').check()
    await look('expenses-schedule-resume')
    await resume.getByRole('button', { name: 'Confirm Resume' }).click()
    await resume.waitFor({ state: 'detached' })
    await panel.getByText('Active', { exact: true }).waitFor()
    expect(expenses.statusChanges).toEqual([{ scheduleId: 71, status: 1, resumeFromMissed: false }, { scheduleId: 71, status: 0, resumeFromMissed: false }])

    await panel.getByRole('button', { name: 'Review & Post' }).click()
    const review = page.getByRole('dialog', { name: 'Review & Post' })
    expect(await review.getByLabel('Remarks').inputValue()).toBe('Shop rent')
    expect(await review.getByLabel('Cost of line 1').inputValue()).toBe('250000')
    await look('expenses-review-post')
    await review.getByRole('button', { name: 'Post Expense' }).click()
    await review.waitFor({ state: 'detached' })
    expect(expenses.scheduleLogs.find((log) => log.id === 9002)?.status).toBe(0)
    expect(expenses.expenses.at(-1)?.body).toEqual(expect.objectContaining({ receiptNo: 'RENT-0002', paymentMode: 4, items: [{ expenseId: 0, itemId: 2, cost: 250000, quantity: 1, stockId: null }] }))
    expect(typeof expenses.expenses.at(-1)?.body.idempotencyKey).toBe('string')
  })
})

describe('a prepaid expense', () => {
  it('shows its amortisation plan, the month with days due open first', async () => {
    await openExpenses()
    await page.getByRole('tab', { name: 'Details' }).click()
    await page.getByRole('cell', { name: 'Shop insurance' }).first().click()
    const journal = page.getByRole('dialog', { name: 'Expense EXP-INSURE-1' })
    const plan = journal.getByRole('region', { name: 'Amortisation plan' })
    await plan.getByText('days posted', { exact: false }).waitFor()
    const open = plan.getByRole('button', { expanded: true })
    expect(await open.count()).toBe(1)
    expect(await open.textContent()).toMatch(/[1-9]\d* due/)
    await plan.getByRole('cell', { name: 'Due' }).first().waitFor()
    await plan.getByRole('button', { expanded: true }).scrollIntoViewIfNeeded()
    await look('expenses-amortisation')
    await journal.getByRole('button', { name: 'Edit' }).waitFor()
  })
})

describe('approving a held expense', () => {
  // A held expense of Bode Cashier's, waiting on its approval session.
  function holdExpense(journalId: number): string {
    const sessionId = `expense-approval-${String(journalId)}`
    const payload = { date: '2026-12-14T00:00:00', remarks: 'New tyres for the van', items: [{ itemId: 1, cost: 150000, quantity: 1 }] }
    served.service.screens.expenses.expenses.push({ journalId, approved: false, sessionId, body: { expenseType: 0, ...payload, outletName: 'Main Outlet' } })
    served.service.screens.approvalSessions.push({
      sessionId,
      actionType: 8,
      payload: JSON.stringify(payload),
      requestedByName: 'Bode Cashier',
      createdOn: new Date().toISOString().slice(0, 19),
      expiresOn: new Date(Date.now() + 3_600_000).toISOString(),
      status: 0,
      approvedBy: null,
      approvedByName: null,
    })
    return sessionId
  }

  async function review() {
    await signInToSolo(page, served.site.origin, 'admin')
    await openPath(page, '/administrative/approvals/pending')
    await page.getByRole('cell', { name: 'Bode Cashier' }).click()
    return page.getByRole('dialog', { name: 'Review Approval Request' })
  }

  it('after a failed commit, the next Approve only commits', async () => {
    const sessionId = holdExpense(900)
    served.service.setFault(`POST /expenses/pending/${sessionId}/commit`, { status: 500, body: { title: 'Commit failed' } })
    const dialog = await review()
    await dialog.getByRole('button', { name: 'Approve' }).click()
    await dialog.getByText('Commit failed').waitFor()
    expect(served.service.screens.approvalSessions.find((session) => session.sessionId === sessionId)?.status).toBe(1)
    served.service.setFault(`POST /expenses/pending/${sessionId}/commit`, null)
    await dialog.getByRole('button', { name: 'Approve' }).click()
    await dialog.waitFor({ state: 'detached' })
    expect(count('POST', `/approvals/${sessionId}/resolve`)).toBe(1)
    expect(count('POST', `/expenses/pending/${sessionId}/commit`)).toBe(2)
    expect(served.service.screens.expenses.commits).toEqual([sessionId])
  })

  it('a resolve whose reply is lost is read back: Retry only commits, and the session is resolved once', async () => {
    const sessionId = holdExpense(901)
    const dialog = await review()
    served.proxy?.cutNext(`POST /approvals/${sessionId}/resolve`, 'after-headers')
    await dialog.getByRole('button', { name: 'Approve' }).click()
    await dialog.getByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.').waitFor()
    await look('approvals-held-expense-unconfirmed')
    await dialog.getByRole('button', { name: 'Retry' }).click()
    await dialog.waitFor({ state: 'detached' })
    expect(count('POST', `/approvals/${sessionId}/resolve`)).toBe(1)
    expect(count('POST', `/expenses/pending/${sessionId}/commit`)).toBe(1)
    expect(served.service.screens.expenses.commits.filter((committed) => committed === sessionId)).toHaveLength(1)
  })
})

describe('the expenses page', () => {
  it('shows the summary, the vouchers, the categories, an empty period and a failed load', async () => {
    await openExpenses()
    await page.getByRole('cell', { name: 'Main Outlet' }).waitFor()
    await look('expenses-summary')
    await page.getByRole('cell', { name: 'Main Outlet' }).click()
    await page.getByRole('tab', { name: 'Details', selected: true }).waitFor()
    await page.getByRole('cell', { name: 'Generator diesel' }).first().waitFor()
    await look('expenses-details')
    await page.getByRole('tab', { name: 'Categories' }).click()
    await page.getByRole('cell', { name: 'Office rent' }).waitFor()
    await look('expenses-categories')
    await page.getByRole('tab', { name: 'Expenses' }).click()
    await page.getByRole('tab', { name: 'Summary' }).click()
    await page.getByLabel('From', { exact: true }).fill('2020-01-01T00:00')
    await page.getByLabel('To', { exact: true }).fill('2020-01-31T23:59')
    await page.getByText('No expenses in this period').waitFor()
    await look('expenses-empty')
    served.service.setFault('GET /expenses/report-page', { status: 503 })
    await page.getByLabel('To', { exact: true }).fill('2020-01-30T23:59')
    await page.getByRole('alert').filter({ hasText: 'Failed to load data' }).waitFor()
    await look('expenses-failed')
  })
})
