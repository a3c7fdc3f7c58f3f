import { describe, expect, it } from 'vitest'
import { join } from 'node:path'
import { browserPage } from '../support/browserPage.ts'
import { capturePrints, printedPages } from '../support/printCapture.ts'
import { screenshotFolder } from '../support/screenshots.ts'
import { servedPage } from '../support/servedPage.ts'
import { readAs } from '../support/isolation.ts'

// The saved-documents dialogs on their journey screen, over a cart of their
// own (tillDocuments.journey.ts takes them through the selling screens).
const served = servedPage()
const browser = browserPage(async (page) => {
  await page.addInitScript(() => {
    if (window !== window.top) return
    localStorage.setItem('receiptFormat', 'thermal')
  })
  await capturePrints(page)
})

// A pro-forma saved at a till: two products (one short of stock) and a service.
async function saveProforma(): Promise<string> {
  const reply = await fetch(`${served.service.origin}/sales/proforma`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({
      storeId: 1,
      customer: 'Ade <Stores>',
      enteredBy: 'ada',
      enteredOn: '2026-12-15T10:00:00',
      items: [
        { productKey: 'p-11', itemId: 11, type: 0, description: 'Rice 50kg', code: 'RICE-50', unit: 'bag', quantity: 2, price: 45000, currentStock: 10 },
        { productKey: 'p-12', itemId: 12, type: 0, description: 'Palm oil 5L', code: 'OIL-5L', unit: 'tin', quantity: 5, price: 9000, currentStock: 3 },
        { productKey: 's-3', itemId: 3, type: 1, description: 'Delivery', code: 'DEL', unit: '', quantity: 1, price: 2500 },
      ],
    }),
  })
  const body = (await reply.json()) as { data: { code: string } }
  return body.data.code
}

describe('saved sales documents in Chromium', () => {
  it('finds a saved pro-forma, prints it through the browser dialog and retrieves its available lines into the cart', async () => {
    const { page } = browser
    const code = await saveProforma()
    await page.goto(`${served.site.origin}/?screen=saved-documents`)
    await page.getByRole('button', { name: 'Select Invoice' }).click()
    const list = page.getByRole('dialog', { name: 'Select Invoice' })
    await list.getByText(code, { exact: true }).waitFor()
    await list.getByRole('listitem').filter({ hasText: code }).getByRole('button', { name: 'Preview' }).click()

    const preview = page.getByRole('dialog', { name: `Invoice Preview — ${code}` })
    await preview.getByText('1 of 3 item(s) have insufficient stock. You can retrieve the available items.').waitFor()
    await preview.getByText('Only 3 available (requested 5)').waitFor()
    await page.screenshot({ path: join(await screenshotFolder('chromium'), 'invoice-preview.png') })
    await preview.getByRole('button', { name: 'Print saved document' }).click()
    await expect.poll(async () => (await printedPages(page)).length).toBe(1)
    const [printed] = await printedPages(page)
    expect(printed).toContain(`Proforma ${code}`)
    expect(printed).toContain('Ade &lt;Stores&gt;')
    expect(printed).toContain('This is a proforma invoice and does not represent a final sale.')

    await preview.getByRole('button', { name: 'Retrieve Available (2 of 3)' }).click()
    await page.getByText(`Loaded 2 item(s) from ${code}`).waitFor()
    const cart = page.getByRole('list', { name: 'Cart' })
    expect(await cart.getByRole('listitem').allTextContents()).toEqual(['Rice 50kg × 2', 'Delivery × 1'])
  })

  it('recalls a document by its code, and refuses an empty code', async () => {
    const { page } = browser
    const code = await saveProforma()
    await page.goto(`${served.site.origin}/?screen=saved-documents`)
    await page.getByRole('button', { name: 'Recall Invoice' }).click()
    const dialog = page.getByRole('dialog', { name: 'Recall Invoice' })
    await dialog.getByRole('button', { name: 'Look Up' }).click()
    await dialog.getByText('Please enter an invoice code.').waitFor()
    await dialog.getByPlaceholder('e.g. 00123').fill('NOPE')
    await dialog.getByRole('button', { name: 'Look Up' }).click()
    await dialog.getByRole('alert').waitFor()
    await dialog.getByPlaceholder('e.g. 00123').fill(code)
    await dialog.getByRole('button', { name: 'Look Up' }).click()
    // Recalled whole: the till's own stock check decides what it may sell.
    await page.getByText(`Loaded 3 item(s) from ${code}`).waitFor()
  })

  it('deletes a saved document after confirmation', async () => {
    const { page } = browser
    const code = await saveProforma()
    await page.goto(`${served.site.origin}/?screen=saved-documents`)
    await page.getByRole('button', { name: 'Select Invoice' }).click()
    const list = page.getByRole('dialog', { name: 'Select Invoice' })
    await list.getByRole('listitem').filter({ hasText: code }).getByRole('button', { name: 'Delete' }).click()
    await page.getByText(readAs(`Delete ${code}? This cannot be undone.`)).waitFor()
    await page.getByRole('button', { name: 'Delete', exact: true }).last().click()
    await expect.poll(() => list.getByText(code, { exact: true }).count()).toBe(0)
    expect(served.service.requests.some((request) => request.method === 'DELETE' && request.path.startsWith('/sales/invoices/'))).toBe(true)
  })
})
