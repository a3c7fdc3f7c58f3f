import { describe, expect, it } from 'vitest'
import { browserPage } from '../support/browserPage.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// Keyed writes through a proxy that loses their replies: each ends with one record.

const served = servedPage({ cuttingProxy: true })
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'ada'), { timeoutMs: 15_000 })

describe('an evacuation whose reply is lost', () => {
  it.each<Cut>(['before-answer', 'half-body'])('cut %s: one record, and the dialog shows the recorded evacuation', async (cut) => {
    const { page } = browser
    const cash = served.service.screens.cash
    cash.evacuations.length = 0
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
