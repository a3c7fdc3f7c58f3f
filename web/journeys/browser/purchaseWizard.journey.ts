import { execFile } from 'node:child_process'
import { readFile } from 'node:fs/promises'
import { promisify } from 'node:util'
import { beforeEach, describe, expect, it, onTestFinished } from 'vitest'
import type { Page } from 'playwright-core'
import { purchasingData } from '../../src/features/purchasing/fakeRoutes.ts'
import { accessibilityProblems } from '../support/accessibility.ts'
import { browserPage } from '../support/browserPage.ts'
import { chooseAsRead, readAs } from '../support/isolation.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { openPath, signInToSolo } from '../support/signedIn.ts'

// A buyer who may set prices (4) and sees costs (187) receives stock from a
// supplier: the post's reply is lost, and posting again records one purchase.

const run = promisify(execFile)
const served = servedPage({ cuttingProxy: true })
const browser = browserPage((page) => signInToSolo(page, served.site.origin, 'cataloguer'), { size: { width: 1280, height: 800 }, timeoutMs: 15_000 })
const purchasing = () => served.service.screens.purchasing
const purchaseDrafts = () => served.service.sales.documents.layaways.filter((layaway) => layaway.source === 4)

async function shot(page: Page, name: string) {
  await page.screenshot({ path: `${await screenshotFolder('chromium')}/${name}.png`, fullPage: false })
  expect(await accessibilityProblems(page)).toEqual([])
}

beforeEach(() => {
  Object.assign(purchasing(), purchasingData())
  served.service.sales.documents.layaways.length = 0
  // Transfers and purchases read one product list; the transfers' fake answers it
  // first, so here it holds the purchases' products and their stock.
  const { wizard, stock } = purchasing()
  Object.assign(served.service.screens.transfers, { products: wizard.products, stock })
})

async function setUp(page: Page) {
  await openPath(page, '/operations/stocks/posting/new')
  await page.getByRole('heading', { name: 'Stock Purchase' }).waitFor()
  await page.getByRole('combobox', { name: 'Supplier', exact: true }).selectOption({ label: 'Acme Ltd' })
  await page.getByLabel('Supply Date').fill('2026-12-16T10:00')
  await page.getByLabel('Receiving Store').selectOption({ label: 'Main Store' })
}

async function addMilk(page: Page) {
  await page.getByRole('button', { name: readAs('Select Milk 1L') }).click()
  const editor = page.getByRole('dialog', { name: 'Add: Milk 1L' })
  await editor.getByLabel('Quantity').fill('2')
  await editor.getByLabel('New Cost (Unit Cost)').fill('500')
  await editor.getByText('Recommended Price').waitFor()
  return editor
}

describe('the purchase wizard', () => {
  it('posts once when the reply of the post is lost and Post Purchase is pressed again', async () => {
    const { page } = browser
    await setUp(page)
    const postKeys: unknown[] = []
    page.on('request', (request) => {
      if (request.method() === 'POST' && new URL(request.url()).pathname === '/supplies') postKeys.push((request.postDataJSON() as { uniqueReference?: unknown }).uniqueReference)
    })
    const postAnswers: number[] = []
    page.on('response', (response) => {
      if (response.request().method() === 'POST' && new URL(response.url()).pathname === '/supplies') postAnswers.push(response.status())
    })
    await shot(page, 'purchase-wizard-setup')
    await page.getByRole('button', { name: 'Continue' }).click()

    const editor = await addMilk(page)
    await editor.getByLabel('Quantity').fill('1.255')
    await editor.getByRole('button', { name: 'Add Item' }).click()
    await editor.getByText('Use no more than 2 decimal places for quantity.').waitFor()
    await editor.getByLabel('Quantity').fill('2')
    await expect.poll(() => editor.getByLabel('Total Cost').inputValue()).toBe('1000.00')
    await shot(page, 'purchase-wizard-line')
    await editor.getByRole('button', { name: 'Add Item' }).click()
    const items = page.getByRole('table', { name: 'Purchase Items' })
    await items.getByText('Total: ₦1,000.00').waitFor()

    // A reload comes back to the lines.
    await page.reload()
    await items.getByText('Milk 1L').waitFor()
    await page.getByRole('button', { name: 'Save Pending' }).click()
    await page.getByText(/^Draft saved \(LY\d+\)\.$/).waitFor()
    expect(purchaseDrafts()).toHaveLength(1)
    await shot(page, 'purchase-wizard-items')

    await page.getByRole('button', { name: 'Proceed' }).click()
    await page.getByRole('radio', { name: 'Enter Payment' }).check()
    await page.getByLabel('Amount Paid').fill('400')
    await page.getByText("Pre-filled from this supplier's standing terms (payment due 30 days after the purchase).").waitFor()
    expect(await page.getByLabel('Payment Due Date').inputValue()).toBe('2027-01-15')
    await page.getByRole('checkbox', { name: "Remember this schedule as the supplier's standing terms" }).check()
    await shot(page, 'purchase-wizard-confirm')

    purchasing().wizard.refuseTerms.push(1)
    // Half a reply: the browser cannot send the post again on its own.
    served.proxy?.cutNext('POST /supplies', 'half-body')
    await page.getByRole('button', { name: 'Post Purchase' }).click()
    await page.getByText('Not confirmed').waitFor()
    expect(purchasing().wizard.posted).toHaveLength(1)

    // The lines stay as they were sent until the purchase is started again.
    await page.getByRole('button', { name: 'Back' }).click()
    await page.getByText('This purchase was sent without an answer, so its lines cannot change now.', { exact: false }).waitFor()
    await items.getByRole('button', { name: readAs('Edit Milk 1L') }).click({ force: true })
    expect(await items.getByRole('button', { name: readAs('Edit Milk 1L') }).getAttribute('aria-disabled')).toBe('true')
    expect(await page.getByRole('dialog', { name: 'Edit: Milk 1L' }).count()).toBe(0)
    expect(await page.getByRole('region', { name: 'Products' }).getByRole('button', { name: readAs('Select Bread loaf') }).isDisabled()).toBe(true)
    await shot(page, 'purchase-wizard-locked')
    await page.getByRole('button', { name: 'Start again' }).click()
    const restart = page.getByRole('alertdialog', { name: 'Start this purchase again?' })
    await restart.getByText('The service may already have recorded this purchase', { exact: false }).waitFor()
    await restart.getByRole('button', { name: 'Cancel' }).click()
    await page.getByRole('button', { name: 'Proceed' }).click()

    await page.getByRole('button', { name: 'Post Purchase' }).click()
    await page.getByRole('heading', { name: 'Purchase Posted' }).waitFor()
    await page.getByText('Receipt PU-0100 created.').waitFor()
    await page.getByText("this schedule could not be saved as the supplier's standing terms", { exact: false }).waitFor()
    await shot(page, 'purchase-wizard-posted')

    const { posted } = purchasing().wizard
    expect(posted).toHaveLength(1)
    expect(postKeys).toHaveLength(2)
    expect(postKeys[1]).toBe(postKeys[0])
    // The service rejected the repeat; the page read the purchase back and shows it posted.
    expect(postAnswers.at(-1)).toBe(409)
    expect(posted[0]?.body.uniqueReference).toBe(postKeys[0])
    expect(posted[0]?.body).toMatchObject({ orderId: null, storeId: 1, supplierId: 1, supplierName: 'Acme Ltd', amountPaid: 400, paymentMode: 0, paymentStructure: 0, dueDate: '2027-01-15', isSOR: false })
    expect(Object.keys(posted[0]?.body ?? {})).toEqual(['orderId', 'storeId', 'supplierId', 'supplierName', 'externalInvoiceNo', 'supplyDate', 'percentDiscount', 'amountPaid', 'paymentMode', 'bankAccountId', 'paymentStructure', 'dueDate', 'isSOR', 'sorThresholdPercent', 'items', 'uniqueReference'])
    expect(purchaseDrafts()).toEqual([])
    expect(await page.evaluate(() => localStorage.getItem('quillmar.purchase.draft'))).toBeNull()
  })
})

describe('a purchase paid from an earlier payment, its post answered by nobody', () => {
  it('after a reload, Post Purchase again records one supply, links the payment once and remembers the schedule', async () => {
    const { page } = browser
    // Acme Ltd paid 300 in advance, not yet applied to anything.
    purchasing().payments.push({ paymentId: 1, supplierId: 1, supplyId: null, storeId: 1, amount: 300, applied: 0, paymentMode: 0, uniqueReference: 'advance-1' })
    const allocations: unknown[] = []
    page.on('request', (request) => {
      if (request.method() === 'PATCH' && /^\/supplies\/\d+\/payment\/allocate$/.test(new URL(request.url()).pathname)) allocations.push({ path: new URL(request.url()).pathname, body: request.postDataJSON() as unknown })
    })
    await setUp(page)
    await page.getByRole('button', { name: 'Continue' }).click()
    const editor = await addMilk(page)
    await editor.getByRole('button', { name: 'Add Item' }).click()
    await page.getByRole('button', { name: 'Proceed' }).click()
    await page.getByRole('radio', { name: 'Apply Existing Payment' }).check()
    await page.getByRole('checkbox', { name: /₦300\.00 available/ }).check()
    await page.getByLabel(/^Amount to apply from the payment of/).fill('300')
    await page.getByRole('checkbox', { name: "Remember this schedule as the supplier's standing terms" }).check()
    await page.getByRole('radio', { name: 'Sale or Return (SOR)' }).check()
    await page.getByLabel('Required Sold Percentage Before Payment Commences (%)').fill('40')

    served.proxy?.cutNext('POST /supplies', 'half-body')
    await page.getByRole('button', { name: 'Post Purchase' }).click()
    await page.getByText('Not confirmed').waitFor()
    expect(purchasing().wizard.posted).toHaveLength(1)

    // The reload comes back to the lines, locked; the confirm step shows what was sent.
    await page.reload()
    await page.getByText('This purchase was sent without an answer, so its lines cannot change now.', { exact: false }).waitFor()
    await page.getByRole('button', { name: 'Proceed' }).click()
    expect(await page.getByRole('radio', { name: 'Apply Existing Payment' }).isChecked()).toBe(true)
    expect(await page.getByLabel(/^Amount to apply from the payment of/).inputValue()).toBe('300')
    expect(await page.getByRole('checkbox', { name: "Remember this schedule as the supplier's standing terms" }).isChecked()).toBe(true)
    expect(await page.getByLabel('Required Sold Percentage Before Payment Commences (%)').inputValue()).toBe('40')
    await shot(page, 'purchase-wizard-restored-choices')

    await page.getByRole('button', { name: 'Post Purchase' }).click()
    await page.getByRole('heading', { name: 'Purchase Posted' }).waitFor()
    await page.getByText('Receipt PU-0100 created.').waitFor()
    const { posted, savedTerms } = purchasing().wizard
    expect(posted).toHaveLength(1)
    expect(posted[0]?.body).toMatchObject({ amountPaid: 0, paymentStructure: 2, isSOR: true, sorThresholdPercent: 40 })
    expect(allocations).toEqual([{ path: '/supplies/100/payment/allocate', body: { paymentId: 1, amount: 300, idempotencyKey: 'supply-100-payment-1' } }])
    expect(purchasing().payments[0]).toMatchObject({ applied: 300 })
    expect(savedTerms).toEqual([{ supplierId: 1, body: { isSOR: true, sorThresholdPercent: 40, paymentDueDays: null } }])
    expect(await page.evaluate(() => Object.keys(sessionStorage).filter((key) => key.startsWith('quillmar:idempotency-attempt-plan:')))).toEqual([])
  })
})

// Order PO/2024 01 opened in the wizard: its store, supplier and both lines at their agreed prices.
async function orderInWizard(page: Page) {
  await page.getByRole('heading', { name: 'Stock Purchase' }).waitFor()
  const items = page.getByRole('table', { name: 'Purchase Items' })
  await items.getByText('Milk 1L').waitFor()
  await items.getByText('Total: ₦21,120.00').waitFor()
  await items.getByText('Total: ₦4,000.00').waitFor()
  expect(await items.locator('tbody tr').count()).toBe(2)
  await page.getByText('Main Store · Acme Ltd').waitFor()
}
describe('advanced pricing from a purchase line', () => {
  it("opens the price editor with the line's cost and price, and the saved price is what the line then shows", async () => {
    const { page } = browser
    // The receiving store belongs to outlet 5: prices saved from its lines are for that outlet.
    const mainStore = served.service.sales.stores.find((store) => store.id === 1) ?? {}
    mainStore.outletId = 5
    onTestFinished(() => { delete mainStore.outletId })
    await setUp(page)
    await page.getByRole('button', { name: 'Continue' }).click()
    const priceSaves: unknown[] = []
    page.on('request', (request) => {
      if (request.method() === 'PATCH' && new URL(request.url()).pathname === '/products/101/prices') priceSaves.push(request.postDataJSON())
    })
    const line = await addMilk(page)
    await line.getByLabel('Selling Price').fill('1300')
    await line.getByRole('button', { name: 'Advanced pricing' }).click()

    const editor = page.getByRole('dialog', { name: 'Prices — Milk 1L' })
    await editor.getByLabel('Markup').waitFor()
    expect(await editor.getByLabel('Cost').inputValue()).toBe('500')
    expect(await editor.getByLabel('Selling Price').inputValue()).toBe('1300.00')
    await editor.getByLabel('Markup').fill('150')
    expect(await editor.getByLabel('Selling Price').inputValue()).toBe('1250.00')
    await shot(page, 'purchase-wizard-advanced-pricing')
    await editor.getByRole('button', { name: 'Save Prices' }).click()
    await editor.waitFor({ state: 'detached' })

    expect(await line.getByLabel('Selling Price').inputValue()).toBe('1250.00')
    expect(await line.getByLabel('Markup %').inputValue()).toBe('150')
    expect(priceSaves).toEqual([{ outletId: 5, prices: [{ type: 1, priceId: 101, label: 'Selling Price', oldPrice: 1200, newPrice: 1250, markup: 150 }] }])

    // The saved price is not sent a second time when the line is added.
    await line.getByRole('button', { name: 'Add Item' }).click()
    const items = page.getByRole('table', { name: 'Purchase Items' })
    await items.getByText('₦1,250.00').first().waitFor()
    expect(priceSaves).toHaveLength(1)
  })
})

describe('a supplier new to the business', () => {
  it('is added from the set-up step and chosen for the purchase', async () => {
    const { page } = browser
    await openPath(page, '/operations/stocks/posting/new')
    await page.getByRole('heading', { name: 'Stock Purchase' }).waitFor()
    await page.getByRole('button', { name: 'Add new supplier' }).click()
    const dialog = page.getByRole('dialog', { name: 'New Supplier' })
    await dialog.getByLabel('Supplier Name').fill('Lagos Mills')
    await dialog.getByLabel('Mobile No').fill('08031234567')
    await shot(page, 'purchase-wizard-new-supplier')
    await dialog.getByRole('button', { name: 'Save' }).click()
    await dialog.waitFor({ state: 'detached' })
    const supplier = page.getByRole('combobox', { name: 'Supplier', exact: true })
    await expect.poll(async () => supplier.locator('option:checked').textContent()).toBe('Lagos Mills')
    expect(served.service.screens.accounts.savedProfiles.filter((profile) => profile.kind === 'supplier')).toMatchObject([{ fullName: 'Lagos Mills', mobileNo: '08031234567' }])
    await page.getByLabel('Supply Date').fill('2026-12-16T10:00')
    await page.getByLabel('Receiving Store').selectOption({ label: 'Main Store' })
    await shot(page, 'purchase-wizard-supplier-added')
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: readAs('Select Milk 1L') }).waitFor()
  })
})

describe('a product new to the catalogue', () => {
  it("is created from the Items step, and its line editor opens on the purchase's list", async () => {
    const { page } = browser
    // The service keeps one product list: a product the catalogue creates now
    // is among the purchase products (the transfers' fake answers those).
    const catalogue = served.service.screens.catalogue.products
    const before = new Set(catalogue.map((entry) => entry.code))
    await page.route(
      (url) => url.pathname === '/supplies/products',
      async (route) => {
        const listed = served.service.screens.transfers.products
        for (const made of catalogue.filter((entry) => !before.has(entry.code) && !listed.some((row) => row.Code === entry.code))) {
          listed.push({ ProductId: made.id, Code: made.code, Description: made.description, Unit: made.unit, AllowFractions: false, Cost: made.costPrice, Markup: made.markup, Price: made.price, ReorderLevel: 0, TotalStocks: 0, 1: 0, 2: 0, 3: 0 })
        }
        await route.continue()
      },
    )
    await setUp(page)
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: readAs('Select Milk 1L') }).waitFor()
    await page.getByRole('button', { name: 'New Product' }).click()
    await page.getByRole('heading', { name: 'New Product' }).waitFor()
    await page.getByLabel('Code', { exact: true }).fill('HNY')
    await page.getByLabel('Description').fill('Honey 500g')
    await page.getByRole('combobox', { name: 'Category', exact: true }).selectOption({ label: 'Groceries' })
    await page.getByRole('combobox', { name: 'Manufacturer', exact: true }).selectOption({ label: 'Harvest Mills' })
    await page.getByLabel('Price', { exact: true }).fill('1500')
    await shot(page, 'purchase-wizard-new-product')
    await page.getByRole('button', { name: 'Create Product' }).click()

    const editor = page.getByRole('dialog', { name: 'Add: Honey 500g' })
    await editor.getByLabel('Quantity').fill('3')
    await editor.getByLabel('New Cost (Unit Cost)').fill('1000')
    await shot(page, 'purchase-wizard-new-product-line')
    await editor.getByRole('button', { name: 'Add Item' }).click()
    const items = page.getByRole('table', { name: 'Purchase Items' })
    await items.getByText('Honey 500g').waitFor()
    await items.getByText('Total: ₦3,000.00').waitFor()
    await page.getByRole('region', { name: 'Products' }).getByRole('button', { name: readAs('Edit Honey 500g') }).waitFor()
    await shot(page, 'purchase-wizard-new-product-added')
  })
})

describe('a product already in the catalogue', () => {
  it('is edited from its line editor, and the editor opens again on the new description', async () => {
    const { page } = browser
    // The catalogue's update reaches the purchase products the way the service's one list would.
    const milk = served.service.screens.catalogue.products.find((entry) => entry.id === 101)
    if (!milk) throw new Error('The fake catalogue has no Milk 1L')
    const description = milk.description
    onTestFinished(() => { milk.description = description })
    await page.route(
      (url) => url.pathname === '/supplies/products',
      async (route) => {
        const row = served.service.screens.transfers.products.find((entry) => entry.ProductId === 101)
        if (row) row.Description = milk.description
        await route.continue()
      },
    )
    await setUp(page)
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: readAs('Select Milk 1L') }).click()
    await page.getByRole('dialog', { name: 'Add: Milk 1L' }).getByRole('button', { name: 'Edit Product' }).click()
    await page.getByRole('heading', { name: 'Edit Product' }).waitFor()
    await page.getByLabel('Description').fill('Milk 1L carton')
    await shot(page, 'purchase-wizard-edit-product')
    await page.getByRole('button', { name: 'Save Changes' }).click()

    await page.getByRole('dialog', { name: 'Add: Milk 1L carton' }).waitFor()
    // The list behind the open editor is hidden from the accessibility tree while it is open.
    await page.getByRole('button', { name: readAs('Select Milk 1L carton'), includeHidden: true }).waitFor({ state: 'attached' })
    expect(milk.description).toBe('Milk 1L carton')
    await shot(page, 'purchase-wizard-edit-product-line')
  })
})

describe('purchase orders', () => {
  it('creates an order, downloads its PDF and CSV, and asks before receiving one over a draft', async () => {
    const { page } = browser
    await openPath(page, '/operations/stocks/posting')
    const orders = page.getByRole('region', { name: 'Purchase Orders' })
    await orders.getByRole('cell', { name: 'PO/2024 01', exact: true }).waitFor()
    await orders.scrollIntoViewIfNeeded()
    await shot(page, 'purchase-orders-list')

    await page.getByRole('button', { name: 'New', exact: true }).click()
    await page.getByRole('menuitem', { name: 'New purchase order' }).click()
    await page.getByRole('combobox', { name: 'Supplier', exact: true }).selectOption({ label: 'Bisi Foods' })
    await page.getByLabel('Receiving store').selectOption({ label: 'Front Shop' })
    await page.getByLabel('Remarks').fill('Weekly bread')
    await page.getByRole('button', { name: 'Continue' }).click()
    await page.getByRole('button', { name: readAs('Select Bread loaf') }).click()
    await page.getByLabel(readAs('Quantity of Bread loaf')).fill('2.5')
    await page.getByText('This product requires a whole quantity.').waitFor()
    expect(await page.getByRole('button', { name: 'Create Purchase Order' }).isDisabled()).toBe(true)
    await page.getByLabel(readAs('Quantity of Bread loaf')).fill('36')
    await shot(page, 'purchase-order-new')
    await page.getByRole('button', { name: 'Create Purchase Order' }).click()
    await page.getByRole('heading', { name: 'Order Details' }).waitFor()
    // The purchases list, kept mounted behind the detail, names the order too.
    await page.getByText('PO/2024 02').filter({ visible: true }).waitFor()
    expect(purchasing().orders.at(-1)).toMatchObject({ supplierId: 2, receivingStoreId: 2, remarks: 'Weekly bread', items: [expect.objectContaining({ productId: 102, quantity: 36, agreedPrice: 400 })] })

    await openPath(page, '/operations/stocks/posting/orders/1')
    await page.getByText('Deliver before noon').waitFor()
    await shot(page, 'purchase-order-detail')
    const pdf = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Download PDF' }).click()
    const pdfFile = await pdf
    expect(pdfFile.suggestedFilename()).toBe('PO-2024-01.pdf')
    const { stdout } = await run('pdftotext', [await pdfFile.path(), '-'])
    expect(stdout.split('\n').filter((line) => line.trim() !== '').slice(0, 4)).toEqual(['Purchase Order', 'PO/2024 01', 'Supplier: Acme Ltd', 'Receiving store: Main Store'])
    expect(stdout).toContain('24 pc × 880.00 = 21,120.00')
    expect(stdout).toContain('Estimated total: 25,120.00')

    const csv = page.waitForEvent('download')
    await page.getByRole('button', { name: 'Download CSV' }).click()
    const csvFile = await csv
    expect(csvFile.suggestedFilename()).toBe('PO-2024-01.csv')
    const text = await readFile(await csvFile.path(), 'utf8')
    expect(text.startsWith('\uFEFF"Order","PO/2024 01"\r\n')).toBe(true)
    expect(text.split('\r\n')).toContain('"MLK1","Milk 1L","pc","24","880","21120"')

    // A purchase in progress on this device is replaced only when the user agrees.
    await setUp(page)
    await openPath(page, '/operations/stocks/posting')
    await orders.getByRole('button', { name: readAs('Receive as purchase: PO/2024 01') }).click()
    const replace = page.getByRole('alertdialog', { name: 'Replace Purchase Draft?' })
    await replace.getByText('A purchase draft already exists. Replacing it will discard its current items and load this purchase order instead.').waitFor()
    await replace.getByRole('button', { name: 'Replace Draft' }).click()
    await orderInWizard(page)
  })

  it('generates an order by sales performance: previewed with its packs, the selected products added at their final quantities', async () => {
    const { page } = browser
    await openPath(page, '/operations/stocks/posting/orders/new')
    await page.getByRole('combobox', { name: 'Supplier', exact: true }).selectOption({ label: 'Acme Ltd' })
    await page.getByLabel('Receiving store').selectOption({ label: 'Main Store' })
    await page.getByRole('button', { name: 'Continue' }).click()
    // A line typed first is replaced by its suggestion.
    await page.getByRole('button', { name: readAs('Select Bread loaf') }).click()
    await page.getByLabel(readAs('Quantity of Bread loaf')).fill('5')

    await page.getByRole('button', { name: 'Generate order' }).click()
    const dialog = page.getByRole('dialog', { name: 'Generate order' })
    await dialog.getByRole('radio', { name: 'By sales performance' }).check()
    expect(await dialog.getByLabel('Order cover (days)').inputValue()).toBe('30')
    expect(await dialog.getByLabel('Product validity (days)').inputValue()).toBe('180')
    expect(await dialog.getByRole('checkbox', { name: 'Apply store pack factor' }).isChecked()).toBe(true)
    await dialog.getByLabel('Order cover (days)').fill('45')
    await dialog.getByLabel('Exclusion buffer').selectOption({ label: '2 × consumption' })
    await dialog.getByRole('button', { name: 'Preview products' }).click()
    const suggested = dialog.getByRole('table', { name: 'Suggested products' })
    await suggested.getByText('3 packs × 12 = 36 units').waitFor()
    await suggested.getByText('Saved pack unavailable; using base units').waitFor()
    await suggested.getByText('8 base units').waitFor()
    await chooseAsRead(dialog.getByLabel(readAs('Order Milk 1L as')), 'Crate (6)')
    await suggested.getByText('2 packs × 6 = 12 units').waitFor()
    await dialog.getByRole('checkbox', { name: readAs('Select Sugar (kg)') }).uncheck()
    await shot(page, 'purchase-order-generate')
    expect(purchasing().suggestions.asked).toEqual([
      { by: 'performance', request: { horizonDays: 45, validityDays: 180, exclusionMultiplier: 2, applyFactor: true, scope: 0, supplierId: 1, storeId: 1, filterMode: 'supplier' } },
    ])

    await dialog.getByRole('button', { name: 'Add selected products' }).click()
    await dialog.waitFor({ state: 'detached' })
    const lines = page.getByRole('table', { name: 'Order lines' })
    expect(await lines.locator('tbody tr').count()).toBe(2)
    expect(await page.getByLabel(readAs('Quantity of Bread loaf')).inputValue()).toBe('36')
    expect(await page.getByLabel(readAs('Agreed price of Bread loaf')).inputValue()).toBe('400')
    expect(await page.getByLabel(readAs('Quantity of Milk 1L')).inputValue()).toBe('12')
    expect(await page.getByLabel(readAs('Agreed price of Milk 1L')).inputValue()).toBe('900')
    await shot(page, 'purchase-order-generated-lines')
    await page.getByRole('button', { name: 'Create Purchase Order' }).click()
    await page.getByRole('heading', { name: 'Order Details' }).waitFor()
    expect(purchasing().orders.at(-1)?.items).toEqual([
      expect.objectContaining({ productId: 102, quantity: 36, agreedPrice: 400, selectedPriceId: 7, recommendedBaseQuantity: 25, packSelectionSpecified: true }),
      expect.objectContaining({ productId: 101, quantity: 12, agreedPrice: 900, selectedPriceId: 5, recommendedBaseQuantity: 8, packSelectionSpecified: true }),
    ])
  })

  it('lists an open order among the purchases, opens it, and converts it into the wizard with its lines', async () => {
    const { page } = browser
    await openPath(page, '/operations/stocks/posting')
    await page.evaluate(() => { localStorage.removeItem('quillmar.purchase.draft') })
    const table = page.getByRole('table', { name: 'Stock purchases' })
    const order = table.getByRole('row', { name: /PO\/2024 01/ })
    await order.getByText('Order', { exact: true }).waitFor()
    await order.getByText('Main Store').waitFor()
    await table.getByText('PU-0071').waitFor()
    await shot(page, 'purchase-list-with-orders')

    await page.getByText('Filters', { exact: true }).click()
    await page.getByRole('group', { name: 'Invoice type' }).getByLabel('Order').check()
    await table.getByText('PU-0071').waitFor({ state: 'detached' })
    await order.waitFor()
    await order.getByRole('button', { name: 'View order' }).click()
    await page.getByRole('heading', { name: 'Order Details' }).waitFor()
    await page.getByText('Deliver before noon').waitFor()

    await page.getByRole('button', { name: 'Back', exact: true }).click()
    await order.getByRole('button', { name: 'Convert to Purchase' }).click()
    await orderInWizard(page)
    await shot(page, 'purchase-order-converted')
  })
})
