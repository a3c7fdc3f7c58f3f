import { join } from 'node:path'
import { describe, expect, it } from 'vitest'
import { clinicData } from '../../src/features/clinic/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { readAs } from '../support/isolation.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// The clinic's consultations against the fake, through a proxy that can cut
// replies: a bill posted once whatever happens to its reply, and a view that
// gives way when the page moves to another outlet.

const served = servedPage({ cuttingProxy: true })
// The clinic requests as the browser sent them, in order.
let sent: { route: string; body: string }[]

const browser = browserPage(
  async (page) => {
    served.service.screens.clinic = Object.assign(served.service.screens.clinic, clinicData())
    sent = []
    page.on('request', (request) => {
      const path = new URL(request.url()).pathname
      if (path.startsWith('/medical/')) sent.push({ route: `${request.method()} ${path}`, body: request.postData() ?? '' })
    })
    await signInToSolo(page, served.site.origin, 'clinician')
    await openPath(page, '/operations/clinic/consultations')
    await page.getByRole('heading', { name: 'Clinic consultations' }).waitFor()
  },
  { size: { width: 1280, height: 800 }, timeoutMs: 15_000 },
)

async function shoot(name: string): Promise<void> {
  await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), `clinic-${name}.png`) })
  expect(await accessibilityProblems(browser.page)).toEqual([])
}

// Encounter ENC-0041 opened for billing, with charges 5 and 7 chosen at the main store.
async function chooseCharges(): Promise<void> {
  await browser.page.getByRole('button', { name: 'Billing for ENC-0041' }).click()
  await browser.page.getByRole('option', { name: 'Main Store' }).waitFor({ state: 'attached' })
  await browser.page.getByLabel('Billing store').selectOption({ label: 'Main Store' })
  await browser.page.getByLabel('Charge #7').check()
  await browser.page.getByLabel('Charge #5').check()
}

// Both sizes, each looked at and checked by axe.
async function shootBoth(name: string): Promise<void> {
  await shoot(`${name}-1280`)
  await browser.page.setViewportSize({ width: 390, height: 844 })
  await browser.page.screenshot({ path: join(await screenshotFolder('chromium'), `clinic-${name}-390.png`), fullPage: true })
  expect(await accessibilityProblems(browser.page)).toEqual([])
  await browser.page.setViewportSize({ width: 1280, height: 800 })
}

async function choosePatient(): Promise<void> {
  await browser.page.getByLabel('Find a patient').fill('ama')
  await browser.page.getByRole('button', { name: 'Ama Owusu · PT-0009' }).click()
  await browser.page.getByRole('cell', { name: 'ENC-0041', exact: true }).waitFor()
}

const bills = () => sent.filter((request) => request.route === 'POST /medical/clinic/encounters/41/bill')

describe('a clinic bill', () => {
  it('whose reply is lost is retried as the same bill and posted once', async () => {
    await browser.page.getByRole('cell', { name: 'ENC-0041', exact: true }).waitFor()
    await shoot('worklist')
    await chooseCharges()
    await shoot('billing')
    // Cut after half the body: a cut before any answer is re-sent by the browser itself.
    served.proxy?.cutNext('POST /medical/clinic/encounters/41/bill', 'half-body')
    await browser.page.getByRole('button', { name: 'Bill selected charges' }).click()
    await browser.page.getByText('Bill was not confirmed. Retry the same bill.').waitFor()
    await browser.page.getByText('Keep this bill unchanged until its receipt is confirmed. Retry uses the original request reference.').waitFor()
    await shoot('bill-unconfirmed')

    await browser.page.getByRole('button', { name: 'Retry same bill' }).click()
    await browser.page.getByText('Bill confirmed · Receipt CL-1001 · Journal #701').waitFor()
    await shoot('bill-confirmed')

    const [first, again] = bills().map((request) => JSON.parse(request.body) as Record<string, unknown>)
    expect(bills()).toHaveLength(2)
    expect(again).toEqual(first)
    expect(first).toMatchObject({ storeId: 1, itemIds: [5, 7], expectedLines: [{ id: 5, itemId: 88, typeId: 0, quantity: 0.25, price: 40 }, { id: 7, itemId: 501, typeId: 1, quantity: 1, price: 150 }] })
    expect(served.service.screens.clinic.bills).toHaveLength(1)
    expect(served.service.screens.clinic.bills[0].requestId).toBe(first.requestId)
  })
})

describe('a clinic bill whose reply is cut after its headers', () => {
  it('is held across a reload and its Retry sends the same bill: one bill, confirmed', async () => {
    const { page } = browser
    await page.getByRole('cell', { name: 'ENC-0041', exact: true }).waitFor()
    await chooseCharges()
    // Cut before any byte, the browser sends it again itself and hears the answer; after the headers it never does.
    served.proxy?.cutNext('POST /medical/clinic/encounters/41/bill', 'after-headers')
    await page.getByRole('button', { name: 'Bill selected charges' }).click()
    await page.getByText('Bill was not confirmed. Retry the same bill.').waitFor()

    await page.reload()
    await page.getByRole('heading', { name: 'Clinic consultations' }).waitFor()
    await page.getByRole('button', { name: 'Billing for ENC-0041' }).click()
    await page.getByRole('button', { name: 'Retry same bill' }).click()
    await page.getByText(/^Bill confirmed · Receipt CL-\d+ · Journal #\d+$/).waitFor()
    const requests = bills().map((request) => request.body)
    expect(new Set(requests).size).toBe(1)
    expect(served.service.screens.clinic.bills).toHaveLength(1)
  })
})

describe('an open consultation', () => {
  it('gives way to the scope message when the outlet changes, and sends nothing after', async () => {
    await chooseCharges()
    const before = sent.length
    await browser.page.evaluate(() => {
      ;(window as unknown as { quillmarJourney: { switchOutlet: (id: string) => void } }).quillmarJourney.switchOutlet('2')
    })
    await browser.page.getByText('The business or outlet changed. Reopen consultations in the selected outlet before billing.').waitFor()
    expect(await browser.page.getByRole('button', { name: 'Bill selected charges' }).count()).toBe(0)
    expect(await browser.page.getByLabel('Charge #7').count()).toBe(0)
    await shoot('scope-changed')
    expect(sent.slice(before)).toEqual([])
    expect(served.service.screens.clinic.bills).toEqual([])
  })
})

describe('a patient’s encounters', () => {
  it('are found by patient search, and a new encounter is started once', async () => {
    await browser.page.getByLabel('Find a patient').fill('ama')
    await browser.page.getByRole('button', { name: 'Ama Boateng · PT-0015 (inactive account)' }).waitFor()
    await shootBoth('patient-search')
    await browser.page.getByRole('button', { name: 'Ama Owusu · PT-0009' }).click()
    await browser.page.getByRole('cell', { name: 'ENC-0041', exact: true }).waitFor()
    expect(await browser.page.getByRole('cell', { name: 'ENC-0042', exact: true }).count()).toBe(0)
    await shootBoth('patient-encounters')
    await browser.page.getByRole('button', { name: 'New encounter' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'New encounter' })
    await dialog.getByLabel('Visit type').selectOption({ label: 'Antenatal' })
    await dialog.getByLabel('Description').fill('Second trimester review')
    await shootBoth('new-encounter')
    await dialog.getByRole('button', { name: 'Start encounter' }).click()
    await browser.page.getByText('Encounter ENC-0043 started.').waitFor()
    await browser.page.getByRole('cell', { name: 'ENC-0043', exact: true }).waitFor()
    const created = sent.filter((request) => request.route === 'POST /medical/clinic/encounters')
    expect(created).toHaveLength(1)
    expect(JSON.parse(created[0]?.body ?? '{}')).toMatchObject({ patientId: 9, consultationType: 2, description: 'Second trimester review', idempotencyKey: expect.any(String) as string })
    expect(served.service.screens.clinic.worklist.filter((row) => row.encounter.patientId === 9)).toHaveLength(2)
  })

  it('start one encounter when the reply is cut: read back, said to be recorded, nothing sent again', async () => {
    await choosePatient()
    await browser.page.getByRole('button', { name: 'New encounter' }).click()
    const dialog = browser.page.getByRole('dialog', { name: 'New encounter' })
    await dialog.getByLabel('Description').fill('Walk-in')
    // The service knows a start by no key: cut after half the body, where the browser sends nothing again itself.
    served.proxy?.cutNext('POST /medical/clinic/encounters', 'half-body')
    await dialog.getByRole('button', { name: 'Start encounter' }).click()
    await browser.page.getByText('No answer came back, but the service holds it. It was recorded. Encounter ENC-0043 started.').waitFor()
    await shoot('new-encounter-recorded')
    expect(sent.filter((request) => request.route === 'POST /medical/clinic/encounters')).toHaveLength(1)
    expect(served.service.screens.clinic.worklist.filter((row) => row.encounter.patientId === 9 && row.encounter.description === 'Walk-in')).toHaveLength(1)
  })

  it('give way to the scope message when the outlet changes while a new encounter is typed, and nothing is sent after', async () => {
    await choosePatient()
    await browser.page.getByRole('button', { name: 'New encounter' }).click()
    await browser.page.getByRole('dialog', { name: 'New encounter' }).getByLabel('Description').fill('Follow-up')
    const before = sent.length
    await browser.page.evaluate(() => {
      ;(window as unknown as { quillmarJourney: { switchOutlet: (id: string) => void } }).quillmarJourney.switchOutlet('2')
    })
    await browser.page.getByText('The business or outlet changed. Reopen clinical workflows in the selected outlet.').waitFor()
    expect(await browser.page.getByRole('dialog', { name: 'New encounter' }).count()).toBe(0)
    expect(await browser.page.getByRole('cell', { name: 'ENC-0041', exact: true }).count()).toBe(0)
    await shootBoth('encounters-scope-changed')
    expect(sent.slice(before)).toEqual([])
    expect(served.service.screens.clinic.worklist).toHaveLength(2)
  })

  it('keep clinical item records, linked to the encounter, and patient records keep new ones patient-wide', async () => {
    await choosePatient()
    await browser.page.getByRole('button', { name: 'Clinical items for ENC-0041' }).click()
    await browser.page.getByText('Prescribed at the visit').waitFor()
    await browser.page.getByLabel('Search the catalogue').fill('amox')
    await browser.page.getByRole('button', { name: 'Use PR-AMX · Amoxicillin 500 mg capsules' }).click()
    await browser.page.getByLabel('Quantity').fill('21')
    await browser.page.getByRole('button', { name: 'Add item' }).click()
    await browser.page.getByRole('cell', { name: 'Amoxicillin 500 mg capsules' }).waitFor()
    await shootBoth('clinical-items')
    await browser.page.getByRole('button', { name: 'Save record' }).click()
    await browser.page.getByText('Clinical item record saved.').waitFor()
    expect(served.service.screens.clinic.clinicalItems.at(-1)).toMatchObject({ consultationId: 41, items: [{ id: 61, quantity: 21 }] })

    await openPath(browser.page, '/operations/clinic/patientrecord')
    await browser.page.getByRole('heading', { name: 'Patient records' }).waitFor()
    await browser.page.getByLabel('Find a patient').fill('ama')
    await browser.page.getByRole('button', { name: 'Ama Owusu · PT-0009' }).click()
    await browser.page.getByText('Worse in the morning').waitFor()
    await shootBoth('patient-records')
    await browser.page.getByRole('tab', { name: 'Clinical items' }).click()
    await browser.page.getByLabel('Item description').fill('Tetanus booster')
    await browser.page.getByRole('button', { name: 'Add item' }).click()
    await browser.page.getByLabel('Record category').selectOption({ label: 'Vaccination' })
    await browser.page.getByRole('button', { name: 'Save record' }).click()
    await browser.page.getByText('Clinical item record saved.').waitFor()
    expect(served.service.screens.clinic.clinicalItems.at(-1)).toMatchObject({ consultationId: null, typeId: 24, items: [{ id: 0, description: 'Tetanus booster', quantity: 1 }] })
  })
})

describe('the laboratory', () => {
  async function openResults(): Promise<void> {
    await openPath(browser.page, '/operations/laboratory/labresults')
    await browser.page.getByRole('heading', { name: 'Pending laboratory requests' }).waitFor()
    await browser.page.getByRole('button', { name: 'Enter result for request #71' }).waitFor()
  }

  // Request 71's result typed with one haemoglobin row.
  async function typeResult(labNo: string): Promise<void> {
    await browser.page.getByRole('button', { name: 'Enter result for request #71' }).click()
    const haemoglobin = browser.page.getByRole('option', { name: readAs('Haemoglobin (12 g/dL – 16 g/dL)') })
    await haemoglobin.waitFor({ state: 'attached' })
    expect(await browser.page.getByLabel('Request', { exact: true }).inputValue()).toBe('Full blood count')
    await browser.page.getByLabel('Laboratory number').fill(labNo)
    await browser.page.getByLabel('Sample', { exact: true }).fill('Venous blood')
    await browser.page.getByLabel('Reference', { exact: true }).selectOption({ value: await haemoglobin.getAttribute('value') ?? '' })
    await browser.page.getByRole('button', { name: 'Add result row' }).click()
    await browser.page.getByLabel(readAs('Value of Haemoglobin')).fill('13.5 g/dL')
  }

  it('lists its tests, takes a result and shows it once completed', async () => {
    await openPath(browser.page, '/operations/laboratory/labtests')
    await browser.page.getByRole('heading', { name: 'Laboratory tests' }).waitFor()
    await browser.page.getByRole('cell', { name: 'Full blood count', exact: true }).waitFor()
    expect(await browser.page.getByRole('cell', { name: 'Wound dressing', exact: true }).count()).toBe(0)

    await openResults()
    await typeResult('LAB-0071')
    await browser.page.getByRole('button', { name: 'Save draft' }).click()
    await browser.page.getByText('Draft saved.').waitFor()
    expect(served.service.screens.clinic.lab.results['71']).toMatchObject({ labNo: 'LAB-0071', completed: false, items: [{ referenceId: 1, value: '13.5 g/dL' }] })
    await shoot('lab-result-draft')

    await browser.page.getByRole('button', { name: 'Complete result' }).click()
    await browser.page.getByText('Confirm the patient, sample and every result value. Completion locks this result against further editing.').waitFor()
    await browser.page.getByRole('alertdialog').getByRole('button', { name: 'Complete result' }).click()
    await browser.page.getByText('This result is completed and can no longer be edited.').waitFor()
    expect(served.service.screens.clinic.lab.results['71']?.completed).toBe(true)

    await browser.page.getByRole('button', { name: 'Back to requests' }).click()
    await browser.page.getByRole('button', { name: 'History for Kwame Mensah' }).waitFor()
    expect(await browser.page.getByRole('button', { name: 'Enter result for request #71' }).count()).toBe(0)
    await browser.page.getByLabel('Patient account id').fill('9')
    await browser.page.getByRole('button', { name: 'Open result for request #71' }).click()
    await browser.page.getByRole('cell', { name: '13.5 g/dL' }).waitFor()
    expect(await browser.page.getByRole('button', { name: 'Save draft' }).count()).toBe(0)
    await shoot('lab-result-completed')
  })

  it('shows the service’s refusal in plain words and keeps what was typed', async () => {
    served.service.screens.clinic.lab.results['72'] = { labNo: 'LAB-0071', request: 'Malaria RDT', sample: 'Capillary blood', details: '', completed: false, items: [{ referenceId: 3, value: 'Negative' }] }
    await openResults()
    await typeResult('LAB-0071')
    await browser.page.getByRole('button', { name: 'Save draft' }).click()
    await browser.page.getByText('Laboratory number LAB-0071 is already used by another result.').waitFor()
    expect(await browser.page.getByLabel(readAs('Value of Haemoglobin')).inputValue()).toBe('13.5 g/dL')
    expect(served.service.screens.clinic.lab.results['71']).toBeUndefined()
    await shoot('lab-result-refused')
  })
})
