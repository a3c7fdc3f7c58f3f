import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import type { ReactNode } from 'react'
import { http, HttpResponse } from 'msw'
import { setupServer } from 'msw/node'
import { settings } from '../../platform/config/settings.ts'
import { stubCanvasText } from '../../test/canvasText.ts'
import { installPrintHost, type PrintHost } from '../../test/printHost.ts'
import { onPlatform } from '../../test/platform.ts'
import { PrintDispatcher } from '../../shared/printing/printDispatcher.ts'
import { ProfileStore } from '../../shared/printing/profileStore.ts'
import { loadCommittedReceipt } from '../../shared/printing/receipts/receiptCalls.ts'
import { fakeReceiptAnswer, fakeReceipts } from './fakeReceiptRoutes.ts'
import { approvalData, approvalRoutes } from '../../shared/approvals/fakeRoutes.ts'
import { fakeRoutes } from '../../test/service.ts'
import { readAs } from '../../test/isolation.ts'
import { PrinterPanel } from './PrinterPanel.tsx'
import { ReprintReceiptDialog } from './ReprintReceiptDialog.tsx'

const receipts = fakeReceipts()
const server = setupServer(
  http.get(`${settings.apiBaseUrl}/sales/*`, ({ request }) => {
    const reply = fakeReceiptAnswer(receipts, 'GET', new URL(request.url))
    return reply ? HttpResponse.json(reply.body as object, { status: reply.status }) : HttpResponse.json({}, { status: 404 })
  }),
)

beforeAll(() => {
  server.listen({ onUnhandledRequest: 'error' })
})
afterAll(() => {
  server.close()
})

let host: PrintHost | null = null

beforeEach(() => {
  for (const level of ['info', 'warn', 'error'] as const) vi.spyOn(console, level).mockImplementation(() => undefined)
  stubCanvasText()
})

afterEach(() => {
  host?.remove()
  host = null
  ProfileStore.clearProfileCache()
  PrintDispatcher.clearRuntimeCaches()
  vi.restoreAllMocks()
})

function renderWithQueries(node: ReactNode) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: 0 } } })
  return render(<QueryClientProvider client={client}>{node}</QueryClientProvider>)
}

describe('the committed receipt', () => {
  it('reads the service print data, and names a receipt the service does not have', async () => {
    const data = await loadCommittedReceipt('R-1001', { code: 'NGN' })
    expect(data).toMatchObject({ receiptNo: 'R-1001', isDuplicate: false, isOffline: false, customer: { id: 7, name: 'Bola Ade' } })
    expect(data.verificationUrl).toBeNull()
    await expect(loadCommittedReceipt('R-404')).rejects.toThrow('Committed receipt R-404 is not available for printing.')
  })
})

// The panel is a large tree for jsdom; a busy machine renders it slowly.
const Slow = { timeout: 20_000 }
const Wait = { timeout: 8_000 }

describe('the printer panel', Slow, () => {
  it('in a browser saves values but offers no printer tests', async () => {
    renderWithQueries(<PrinterPanel canManageCopies={false} />)
    expect(await screen.findByText(/Browser mode can save profile values/, undefined, Wait)).toBeTruthy()
    const tests = screen.getAllByRole('button', { name: 'Tests' })
    expect(tests.every((button) => (button as HTMLButtonElement).disabled)).toBe(true)
    expect(screen.getAllByRole('button', { name: 'Run physical test' }).every((button) => (button as HTMLButtonElement).disabled)).toBe(true)
    expect(screen.queryByLabelText('Copies')).toBeNull()
    expect(screen.getByText('Physical matrix tests require the installed Windows application.')).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Refresh printers' }))
    expect(await screen.findByText('Printer discovery requires the installed Windows app.', undefined, Wait)).toBeTruthy()
  })

  it('on Linux names the system\'s printing, not Windows\'', async () => {
    onPlatform('linux')
    host = installPrintHost({ printers: ['Receipt', 'Office'], defaultPrinter: 'Office' })
    const shown = renderWithQueries(<PrinterPanel canManageCopies />)
    expect(await screen.findByText('2 printers detected · System default: Office', undefined, Wait)).toBeTruthy()
    const card = screen.getByText('Receipt printer').closest('details') as HTMLElement
    const printer = within(card).getByLabelText<HTMLSelectElement>('Printer')
    expect(printer.options[0].textContent).toMatch(readAs("Use the system's default printer (Office)"))
    const providers = [...within(card).getByLabelText<HTMLSelectElement>('Print provider').options].map((option) => option.textContent)
    expect(providers).toEqual(['Web view (compatible default)', 'Raster image through the print system', 'ESC/POS raw thermal'])
    fireEvent.click(screen.getByRole('button', { name: 'Refresh printers' }))
    expect(await screen.findByText('Found 2 printers.', undefined, Wait)).toBeTruthy()
    expect(shown.container.textContent).not.toMatch(/Windows|WebView2|GDI/)
  })

  it('prints a test page, then certifies the configuration once every check is ticked', async () => {
    onPlatform('windows')
    host = installPrintHost({ printers: ['Receipt', 'Office'], defaultPrinter: 'Office' })
    renderWithQueries(<PrinterPanel canManageCopies />)
    expect(await screen.findByText(/2 printers detected/, undefined, Wait)).toBeTruthy()
    const card = screen.getByText('Receipt printer').closest('details') as HTMLElement
    fireEvent.change(within(card).getByLabelText('Windows printer'), { target: { value: 'Receipt' } })
    fireEvent.click(within(card).getByRole('button', { name: 'Tests' }))
    expect(await screen.findByText(/Receipt printer WebView2 \(compatible default\) test accepted in \d+\.\d\ds\. Inspect the physical output\./, undefined, Wait)).toBeTruthy()
    expect(host.prints()[0]).toMatchObject({ printerName: 'Receipt' })
    expect(String(host.prints()[0].operationId)).toMatch(/^printer-profile-test-receipt-\d+$/)
    const certify = within(card).getByRole('button', { name: 'Certify this configuration' })
    expect((certify as HTMLButtonElement).disabled).toBe(true)
    for (const box of within(card).getAllByRole('checkbox')) fireEvent.click(box)
    fireEvent.click(certify)
    expect(await screen.findByText('Receipt printer is certified for this device configuration.', undefined, Wait)).toBeTruthy()
    expect(within(card).getByText('Certified')).toBeTruthy()
    fireEvent.change(within(card).getByLabelText('Copies'), { target: { value: '2' } })
    expect(within(card).getByText('Retest required')).toBeTruthy()
  })

  it('keeps a saved printer that is no longer installed as an unavailable choice', async () => {
    host = installPrintHost({ printers: ['Office'] })
    await ProfileStore.saveProfile('receipt', { printerName: 'Gone' })
    renderWithQueries(<PrinterPanel canManageCopies />)
    expect(await screen.findByRole('option', { name: readAs('Gone — unavailable') }, Wait)).toBeTruthy()
    expect(screen.getByText('This saved printer is not currently installed.')).toBeTruthy()
  })

  it('shows a failed test with the reason', async () => {
    host = installPrintHost({ printFailure: 'The selected printer is unavailable or offline' })
    renderWithQueries(<PrinterPanel canManageCopies />)
    const card = (await screen.findByText('Receipt printer', undefined, Wait)).closest('details') as HTMLElement
    await waitFor(() => {
      expect(within(card).getByRole<HTMLButtonElement>('button', { name: 'Tests' }).disabled).toBe(false)
    }, Wait)
    fireEvent.click(within(card).getByRole('button', { name: 'Tests' }))
    expect(await screen.findByText('Test print failed: The printer is not available. Check that it is switched on, connected and has paper, then try again.', undefined, Wait)).toBeTruthy()
    expect(screen.getByText('The selected printer is unavailable or offline')).toBeTruthy()
    expect(await screen.findByText(/printer-unavailable: Check printer power/, undefined, Wait)).toBeTruthy()
  })

  it('says plainly that no print service runs, the host\'s words only in the details', async () => {
    const spooler = 'Enumerate Windows printers: Cannot reach the print spooler at localhost: Connection refused (os error 111)'
    host = installPrintHost({ listFailure: spooler })
    renderWithQueries(<PrinterPanel canManageCopies />)
    const alert = await screen.findByRole('alert', undefined, Wait)
    expect(alert.textContent).toBe(
      "Could not load printer profiles: No print service is running on this computer, so nothing can be printed. Start the computer's printing service (CUPS), or ask whoever looks after this computer.",
    )
    expect(screen.getByText(spooler).closest('details')).not.toBeNull()
  })
})

describe('reprinting a receipt', Slow, () => {
  it('finds a receipt, previews it in a sandboxed frame and prints a duplicate', async () => {
    const printHost = installPrintHost()
    host = printHost
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly onClose={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /R-1002/ }, Wait))
    expect(await screen.findByText('Receipt — R-1002', undefined, Wait)).toBeTruthy()
    expect(screen.getByText('Walk-in')).toBeTruthy()
    const frame = await screen.findByTitle('Print output preview', undefined, Wait)
    expect(frame.getAttribute('sandbox')).toBe('allow-scripts')
    fireEvent.click(screen.getByRole('button', { name: 'Print' }))
    await waitFor(() => {
      expect(printHost.prints()).toHaveLength(1)
    }, Wait)
    expect(String(printHost.prints()[0].html)).toContain('DUPLICATE COPY')
  })

  it('without the right to reprint, prints after a supervisor’s approval and links it to the sale’s journal', async () => {
    const printHost = installPrintHost()
    host = printHost
    const approvals = approvalData()
    server.use(fakeRoutes(approvalRoutes, approvals))
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly={false} onClose={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /R-1002/ }, Wait))
    await screen.findByText('Receipt — R-1002', undefined, Wait)
    fireEvent.click(screen.getByRole('button', { name: 'Print' }))
    fireEvent.click(await screen.findByRole('button', { name: /Approve Now/ }, Wait))
    fireEvent.change(screen.getByLabelText('Username'), { target: { value: 'supervisor' } })
    fireEvent.change(screen.getByLabelText('Password'), { target: { value: 'approve-41' } })
    fireEvent.click(screen.getByRole('button', { name: 'Approve' }))
    fireEvent.click(await screen.findByRole('button', { name: 'Continue' }, Wait))
    await waitFor(() => {
      expect(approvals.approvalLinks).toEqual([{ sessionId: 'approval-1', referenceId: 3002, referenceType: 5 }])
    }, Wait)
    expect(printHost.prints()).toHaveLength(1)
    expect(approvals.approvalSessions[0]).toMatchObject({ actionType: 6, payload: '{"action":"reprint_receipt","receiptNo":"R-1002"}' })
  })

  it('checks the printer before asking for the approval: without one it says so and asks nothing', async () => {
    const printHost = installPrintHost({ printers: [] })
    host = printHost
    const approvals = approvalData()
    server.use(fakeRoutes(approvalRoutes, approvals))
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly={false} onClose={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /R-1002/ }, Wait))
    await screen.findByText('Receipt — R-1002', undefined, Wait)
    fireEvent.click(screen.getByRole('button', { name: 'Print' }))
    expect((await screen.findByRole('alert', undefined, Wait)).textContent).toBe('No printer is set up on this computer. Connect the receipt printer, then print again.')
    expect(screen.queryByRole('button', { name: /Approve Now/ })).toBeNull()
    expect(approvals.approvalSessions).toEqual([])
    expect(printHost.prints()).toHaveLength(0)
  })

  it('lists the newest receipt first', async () => {
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly onClose={() => undefined} />)
    await screen.findByRole('button', { name: /R-1002/ }, Wait)
    const listed = screen.getAllByRole('button', { name: /^R-\d+/ }).map((button) => /R-\d+/.exec(button.textContent)?.[0])
    expect(listed).toEqual(['R-1002', 'R-1001'])
  })

  it('says when no receipt matches and when the receipt is gone', async () => {
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly={false} onClose={() => undefined} />)
    fireEvent.change(await screen.findByLabelText('Search receipts', undefined, Wait), { target: { value: '  nobody ' } })
    fireEvent.click(screen.getByRole('button', { name: 'Search' }))
    expect(await screen.findByText('No receipts found for that search.', undefined, Wait)).toBeTruthy()
    receipts.push({ receiptNo: 'R-GONE', customerName: null, date: '2026-03-05T09:00:00', printData: {} })
    fireEvent.click(screen.getByRole('button', { name: 'Reset / show all recent' }))
    fireEvent.click(await screen.findByRole('button', { name: /R-GONE/ }, Wait))
    receipts.pop()
    expect(await screen.findByText('Receipt not found.', undefined, Wait)).toBeTruthy()
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Print' }).disabled).toBe(true)
  })

  it('with waybills on, prints the sale’s waybill for its saved recipient, on A4 for the standard format', async () => {
    const printHost = installPrintHost()
    host = printHost
    localStorage.setItem('receiptFormat', 'standard')
    await ProfileStore.saveProfile('office', { printerName: 'Office' })
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly config={{ enableWaybill: true, companyName: 'Solo Traders' }} onClose={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /R-1001/ }, Wait))
    await screen.findByText('Receipt — R-1001', undefined, Wait)
    fireEvent.change(screen.getByLabelText('Document'), { target: { value: 'waybill' } })
    await waitFor(() => {
      expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Print' }).disabled).toBe(false)
    }, Wait)
    fireEvent.click(screen.getByRole('button', { name: 'Print' }))
    await waitFor(() => {
      expect(printHost.prints()).toHaveLength(1)
    }, Wait)
    const printed = String(printHost.prints()[0].html)
    expect(printed).toContain('WAYBILL')
    expect(printed).toContain('4 Dock Lane, Apapa')
    expect(printed).toContain('size: 210mm 297mm')
    localStorage.removeItem('receiptFormat')
  })

  it('a sale saved without a recipient cannot print a waybill, and the receipt is the only choice without waybills', async () => {
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly config={{ enableWaybill: true }} onClose={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /R-1002/ }, Wait))
    await screen.findByText('Receipt — R-1002', undefined, Wait)
    fireEvent.change(screen.getByLabelText('Document'), { target: { value: 'waybill' } })
    expect(await screen.findByText('This transaction has no saved recipient name and delivery address. A waybill cannot be printed.', undefined, Wait)).toBeTruthy()
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Print' }).disabled).toBe(true)
  })

  it.each([
    { name: 'a receipt', path: '/sales/receipts/R-1001/print-data', waybill: false, shown: 'Failed to load receipt.' },
    { name: 'a waybill', path: '/sales/waybill/*', waybill: true, shown: 'Unable to load waybill.' },
  ])('$name refused without words shows "$shown", never the engine\'s or a status word', async ({ path, waybill, shown }) => {
    server.use(http.get(`${settings.apiBaseUrl}${path}`, () => new HttpResponse(null, { status: 403, statusText: 'Forbidden' })))
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly config={{ enableWaybill: true }} onClose={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /R-1001/ }, Wait))
    if (waybill) {
      await screen.findByText('Receipt — R-1001', undefined, Wait)
      fireEvent.change(screen.getByLabelText('Document'), { target: { value: 'waybill' } })
    }
    expect(await screen.findByText(shown, undefined, Wait)).toBeTruthy()
    expect(screen.queryByText(/API Error|Forbidden|failed with status/)).toBeNull()
    server.resetHandlers()
  })

  it('offers no document choice when the business has no waybills', async () => {
    renderWithQueries(<ReprintReceiptDialog canReprintDirectly config={{ enableWaybill: false }} onClose={() => undefined} />)
    fireEvent.click(await screen.findByRole('button', { name: /R-1001/ }, Wait))
    await screen.findByText('Receipt — R-1001', undefined, Wait)
    expect(screen.queryByLabelText('Document')).toBeNull()
  })
})
