import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { stubCanvasText } from '../../../test/canvasText.ts'
import { withPrintHost } from '../../../test/printHost.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { ProfileStore } from '../../../shared/printing/profileStore.ts'
import { printPayment } from './printPayment.ts'

const print = withPrintHost()
beforeEach(stubCanvasText)
afterEach(() => {
  vi.restoreAllMocks()
})

const naira = (amount: number) => `₦${amount.toLocaleString('en-NG', { minimumFractionDigits: 2 })}`
const business = { name: 'Bisi & <Sons>', address: '4 Marina', phone: '0800' }
const payment = { paymentId: 41, amount: 1500, cashAmount: 1000, totalAmount: 2500, receiptNo: 'R-77', paymentType: 'Card', party: '"Ada" <Obi>', date: '2026-03-10T09:15:00' }

describe('printing a payment of the payments report', () => {
  it('hands the escaped payment receipt to the print host at the stored receipt format', async () => {
    localStorage.setItem('receiptFormat', 'standard')
    await ProfileStore.saveProfile('office', { printerName: 'Office' })
    vi.spyOn(SettingsService, 'getConfigSettings').mockReturnValue({ fontSize: 30, thankYouMessage: 'See you <soon>' })
    expect(await printPayment(payment, naira, business)).toBeNull()
    const [sent] = print.current.prints()
    expect(sent.purpose).toBe('office')
    expect(String(sent.operationId)).toMatch(/^print-/)
    const html = String(sent.html)
    expect(html).toContain('width:210mm')
    expect(html).toContain('font-size:18pt')
    expect(html).toContain('Bisi &amp; &lt;Sons&gt;')
    expect(html).toContain('&quot;Ada&quot; &lt;Obi&gt;')
    expect(html).toContain('Paid: ₦1,500.00')
    expect(html).toContain('Cash: ₦1,000.00')
    expect(html).toContain('Transaction value: ₦2,500.00')
    expect(html).toContain('See you &lt;soon&gt;')
    expect(html).not.toContain('<Sons>')
  })

  it('marks the later copies as duplicates', async () => {
    localStorage.setItem('receiptFormat', 'thermal')
    await ProfileStore.saveProfile('receipt', { copies: 2 })
    expect(await printPayment(payment, naira, business)).toBeNull()
    const titles = print.current.prints().map((args) => /Payment Receipt( — Duplicate)?<\/h2>/.exec(String(args.html))?.[0])
    expect(titles).toEqual(['Payment Receipt</h2>', 'Payment Receipt — Duplicate</h2>'])
    expect(String(print.current.prints()[0].html)).toContain('width:72mm')
  })

  it.each([
    { name: 'a payment id of 0', row: { ...payment, paymentId: 0 } },
    { name: 'a payment id that is not an integer', row: { ...payment, paymentId: 4.5 } },
    { name: 'no amount', row: { ...payment, amount: undefined } },
  ])('refuses $name before anything reaches the printer', async ({ row }) => {
    expect(await printPayment(row, naira, business)).toBe('Payment details are incomplete. Refresh the report and try again.')
    expect(print.current.prints()).toHaveLength(0)
  })

  it('tells a print that did not happen from a failed one', async () => {
    print.current.state.status = 'unsupported'
    expect(await printPayment(payment, naira, business)).toBe('Payment could not be printed. Check the printer and try again.')
    print.current.state.status = 'printed'
    print.current.state.printFailure = 'Open native Windows printer: no queue'
    const failed = await printPayment(payment, naira, business)
    expect(failed).not.toBeNull()
    expect(failed).not.toBe('Payment could not be printed. Check the printer and try again.')
  })
})
