import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { Page } from 'playwright-core'
import type { Cut } from '../support/cuttingProxy.ts'
import { productionData } from '../../src/features/productions/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { openWindowPage, type Chromium } from '../support/browserPage.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'
import { readAs } from '../support/isolation.ts'

// A formula made, a batch planned from it, started and finalised, the
// finalise's reply cut on the way back: the service holds one finalisation.

const served = servedPage({ cuttingProxy: true })
const shots = process.env.QUILLMAR_JOURNEY_SCREENSHOTS
let chromium: Chromium | null = null
let page: Page

const production = () => served.service.screens.production

beforeEach(async () => {
  Object.assign(production(), productionData())
  ;({ chromium, page } = await openWindowPage())
  await page.setViewportSize({ width: 1280, height: 800 })
  page.setDefaultTimeout(15_000)
  await signInToSolo(page, served.site.origin, 'ada')
})

afterEach(async () => {
  served.service.setFault('GET /production', null)
  await chromium?.close()
  chromium = null
})

async function look(name: string): Promise<void> {
  if (shots) await page.screenshot({ path: `${shots}/productions-${name}.png` })
  expect(await accessibilityProblems(page)).toEqual([])
}

const batchRow = (batchNo: string) => page.getByRole('row').filter({ hasText: batchNo })

describe('productions in Chromium', () => {
  // The finalise lands and its reply is cut once the headers or half the body
  // have come, so the browser never sends it again itself: the page reads the
  // batch back, says it was recorded, and offers nothing more.
  it.each<Cut>(['after-headers', 'half-body'])('makes a formula, plans, starts and finalises a batch once though the finalise reply is cut (%s)', async (cut) => {
    await openPath(page, '/administrative/productions/productformulas')
    await page.getByRole('heading', { name: 'Product Formulas' }).waitFor()
    await page.getByRole('cell', { name: '1.5 Kg Flour, 20 g Yeast' }).waitFor()
    await look('formulas')

    await page.getByRole('button', { name: 'New formula' }).click()
    const editor = page.getByRole('dialog', { name: 'New product formula' })
    await editor.getByLabel('Finished product').selectOption({ label: 'Sponge cake · CAKE' })
    await editor.getByLabel('Output quantity').fill('4')
    for (const [material, quantity] of [['Flour · FLR', '1.5'], ['Sugar · SGR', '0.5']]) {
      await editor.getByLabel('Raw material').selectOption({ label: material })
      await editor.getByLabel('Quantity', { exact: true }).fill(quantity)
      await editor.getByRole('button', { name: 'Add material' }).click()
    }
    await editor.getByRole('button', { name: readAs('Remove Sugar') }).waitFor()
    await look('formula-editor')
    await editor.getByRole('button', { name: 'Save' }).click()
    await page.getByText('Product formula saved.').waitFor()
    await page.getByRole('cell', { name: '1.5 Kg Flour, 0.5 Kg Sugar' }).waitFor()

    await openPath(page, '/operations/productions/productions')
    await page.getByRole('heading', { name: 'Productions' }).waitFor()
    await batchRow('PRD-0007').waitFor()
    await page.getByRole('button', { name: 'New batch' }).click()
    const plan = page.getByRole('dialog', { name: 'New production batch' })
    await plan.getByLabel('Formula').selectOption({ label: 'Sponge cake · CAKE' })
    await plan.getByLabel('Planned output').fill('10')
    await plan.getByLabel('Description').fill('Party order')
    await plan.getByRole('row', { name: 'Flour 3.75 Kg' }).waitFor()
    await plan.getByRole('row', { name: 'Sugar 1.25 Kg' }).waitFor()
    await look('new-batch')
    await plan.getByRole('button', { name: 'Create batch' }).click()
    await page.getByText('Production batch created.').waitFor()

    await page.getByRole('button', { name: readAs('Start PRD-0008') }).click()
    const start = page.getByRole('dialog', { name: readAs('Start PRD-0008') })
    await start.getByText('Raw materials will be issued from this store.').waitFor()
    await start.getByRole('button', { name: 'Start production' }).click()
    await page.getByText('Production started.').waitFor()

    await page.getByRole('button', { name: readAs('Finalise PRD-0008') }).click()
    const finalise = page.getByRole('dialog', { name: readAs('Finalise PRD-0008') })
    await finalise.getByLabel('Sponge cake actual output (Pcs)').fill('9.5')
    served.proxy?.cutNext('POST /production/8/finalize', cut)
    await finalise.getByRole('button', { name: 'Finalise production' }).click()
    await page.getByText('No answer came back, but the service holds it. It was recorded. Production finalized.').waitFor()
    await finalise.waitFor({ state: 'detached' })
    await look('finalise-recorded')
    // The user's next step: the batch offers no finalise to press again.
    await batchRow('PRD-0008').getByText('Complete').waitFor()
    expect(await page.getByRole('button', { name: readAs('Finalise PRD-0008') }).count()).toBe(0)

    expect(production().starts).toEqual([{ id: 8, storeId: 1 }])
    expect(production().finalisations).toEqual([{ id: 8, storeId: 1, outputs: [{ productionStockId: 81, quantity: 9.5 }] }])
    await page.reload()
    await page.getByRole('navigation', { name: 'Sections', includeHidden: true }).waitFor()
    await batchRow('PRD-0008').getByText('Complete').waitFor()
    await batchRow('PRD-0008').getByText('95%').waitFor()
    expect(await page.getByRole('button', { name: readAs('Finalise PRD-0008') }).count()).toBe(0)
    await look('batches')
    expect(production().finalisations).toHaveLength(1)
  })

  it('shows an empty list and a failed load in plain words', async () => {
    production().batches = []
    await openPath(page, '/operations/productions/productions')
    await page.getByText('No production batches yet.').waitFor()
    await look('batches-empty')
    served.service.setFault('GET /production', { status: 0, drop: true })
    await page.getByRole('button', { name: 'Refresh' }).click()
    await page.getByText('Unable to load production batches.').waitFor()
    await look('batches-failed')
  })
})
