import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { launchChromium } from '../support/chromium.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// Keyed writes through a proxy that loses their replies: each ends with one record.

const served = servedPage({ cuttingProxy: true })
let chromium: Awaited<ReturnType<typeof launchChromium>> | null = null
let page: Page

beforeEach(async () => {
  chromium = await launchChromium()
  page = await chromium.context.newPage()
  await page.setViewportSize({ width: 1200, height: 820 })
  page.setDefaultTimeout(15_000)
  await page.addInitScript(() => {
    localStorage.setItem('quillmar.browserAppPrompt.dismissedUntil', String(Date.now() + 86_400_000))
  })
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

describe('an evacuation whose reply is lost', () => {
  it.each<Cut>(['before-answer', 'half-body'])('cut %s: one record, and the dialog shows the recorded evacuation', async (cut) => {
    const cash = served.service.screens.cash
    cash.evacuations.length = 0
    await signInToSolo(page, served.site.origin, 'ada')
    await openPath(page, '/operations/accounts/cashevacuation')
    await page.getByRole('button', { name: /Ngozi Ade/ }).click()
    await page.getByRole('button', { name: 'Evacuate Cash' }).click()
    const dialog = page.getByRole('dialog', { name: 'Ngozi Ade' })
    await dialog.getByText('Main Street / ').waitFor()
    served.proxy?.cutNext('POST /cash-control/evacuations', cut)
    await dialog.getByLabel('Amount collected').fill('20000')
    await dialog.getByRole('button', { name: 'Evacuate', exact: true }).click()
    // The recorded evacuation shows whether the browser sent it again on its own or the page offers a retry.
    await dialog.getByText(/20,?000(\.00)? evacuated/).waitFor()
    const retry = dialog.getByRole('button', { name: 'Retry' })
    if (await retry.isVisible()) {
      await dialog.getByText('pressing it will not record it twice', { exact: false }).waitFor()
      await retry.click()
      await expect.poll(async () => dialog.getByLabel('Amount collected').inputValue()).toBe('')
    }
    expect(cash.evacuations).toEqual([expect.objectContaining({ staffId: 31, amount: 20000 })])
  })
})
