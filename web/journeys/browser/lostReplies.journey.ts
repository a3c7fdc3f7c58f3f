import { describe, expect, it } from 'vitest'
import { browserPage } from '../support/browserPage.ts'
import type { Cut } from '../support/cuttingProxy.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// Writes through a proxy that loses their replies: each ends with one record.
// An evacuation is known to the service by no key, so its reply is cut after
// the headers or half the body, where the browser sends nothing again itself.

const served = servedPage({ cuttingProxy: true })
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'ada'), { timeoutMs: 15_000 })

describe('an evacuation whose reply is lost', () => {
  it.each<Cut>(['after-headers', 'half-body'])('cut %s: one record, and the dialog says it was recorded', async (cut) => {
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
    // The page reads the cashier's day back before anything goes again, and finds it.
    await dialog.getByText('No answer came back, but the service holds it. It was recorded.').waitFor()
    await dialog.getByText(/20,?000(\.00)? evacuated/).waitFor()
    await expect.poll(async () => dialog.getByLabel('Amount collected').inputValue()).toBe('')
    expect(await dialog.getByRole('button', { name: 'Retry' }).count()).toBe(0)
    expect(cash.evacuations).toEqual([expect.objectContaining({ staffId: 31, amount: 20000 })])
  })
})
