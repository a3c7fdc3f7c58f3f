import { readFile } from 'node:fs/promises'
import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import { countData } from '../../src/features/stock/counting/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

const served = servedPage()
let chromium: Chromium | null = null
let page: Page

const count = () => served.service.screens.count
const milkRow = () => page.getByRole('row').filter({ hasText: 'Milk 1L' })

// The cataloguer holds "Adjust Stock" and so manages counts.
beforeEach(async () => {
  Object.assign(count(), countData())
  ;({ chromium, page } = await openWindowPage())
  await signInToSolo(page, served.site.origin, 'cataloguer')
  await openPath(page, '/operations/stocks/countstocks')
  await page.getByRole('button', { name: 'Open session' }).first().click()
  await milkRow().getByText('Uncounted').waitFor()
})

afterEach(async () => {
  await chromium?.close()
  chromium = null
})

describe('a stock count in Chromium', () => {
  it("shows a counter's entry as it arrives, without a reload, and downloads the sheet", async () => {
    expect(new URL(page.url()).searchParams.get('session')).toBe('31')
    await page.evaluate(() => { (window as unknown as { stillHere: boolean }).stillHere = true })
    served.service.countEntry(31, 101, 10)
    await page.getByText('New counter entry received. The master sheet has been updated.').waitFor()
    await milkRow().getByText('Lower').waitFor()
    await milkRow().getByText('-2', { exact: true }).waitFor()
    expect(await page.evaluate(() => (window as unknown as { stillHere?: boolean }).stillHere)).toBe(true)

    const download = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Download count sheet' }).click()
    const file = await download
    expect(file.suggestedFilename()).toBe('Monthly-count-December-count-sheet.csv')
    const text = await readFile(await file.path(), 'utf8')
    expect(text.startsWith('\uFEFF"Product code"')).toBe(true)
    expect(text.split('\r\n')).toContain('"MLK1","Milk 1L","Pcs","","Dairy","","","","12","12","12","10","10","-2","Lower","1","1","900","1200","9000","0","1800",""')
    await page.getByText('Stock-count sheet downloaded.').waitFor()

    const folder = await screenshotFolder('chromium')
    for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
      await page.setViewportSize(size)
      await milkRow().first().waitFor()
      await page.screenshot({ path: `${folder}/stock-count-session-${String(size.width)}.png` })
      expect(await accessibilityProblems(page)).toEqual([])
    }
  })

  it('finalises once when the reply is lost: the session is read back and nothing goes again', async () => {
    count().dropReplies.push('POST /stock-count/sessions/:id/finalize')
    await page.getByRole('button', { name: 'Finalise stock count' }).click()
    const dialog = page.getByRole('dialog', { name: 'Finalise stock count' })
    await dialog.getByLabel('Final adjustment reason').selectOption({ label: 'General Stock Count' })
    await dialog.getByRole('button', { name: 'Finalise and post' }).click()
    await page.getByRole('button', { name: 'View audit' }).waitFor()
    await page.getByRole('row').filter({ hasText: 'Monthly count — December' }).getByText('Finalized').waitFor()
    expect(count().finalisations).toEqual([{ sessionId: 31, adjustmentTypeId: 4, zeroUntouched: false }])
    await page.getByRole('button', { name: 'View audit' }).click()
    await page.getByText('This session is available for review only.', { exact: false }).waitFor()
    expect(await page.getByRole('button', { name: 'Finalise stock count' }).count()).toBe(0)
  })
})
