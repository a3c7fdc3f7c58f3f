import type { ReactNode } from 'react'
import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { http, HttpResponse } from 'msw'
import { PrintDispatcher } from '../../shared/printing/printDispatcher.ts'
import { PrintOperationalError } from '../../shared/printing/printFailure.ts'
import { cutOnce, type OnceCut } from '../../test/fakeRoute.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { fulfilmentFakeData, fulfilmentRoutes, type FulfilmentFakeData } from './fakeRoutes.ts'
import { FulfilmentInvoiceScreen } from './FulfilmentInvoiceScreen.tsx'
import { FulfilmentQueueScreen } from './FulfilmentQueueScreen.tsx'
import type { InvoiceActionsHost, InvoiceHandOffProps } from './invoiceHandOff.ts'
import { savedInvoiceAddress } from './savedInvoice.ts'
import { FulfilmentInvoiceReply, type FulfilmentInvoice } from './fulfilmentReaders.ts'
import { fulfilmentSheetHtml, printFulfilmentSheet } from './fulfilmentPrint.ts'
import { acceptableQuantity, boxIdentifier, checkResult, completion, workingMode } from './fulfilmentRules.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()

const invoiceOf = (data: FulfilmentFakeData, index: number): FulfilmentInvoice => FulfilmentInvoiceReply.parse(structuredClone(data.fulfilmentInvoices[index]))
const sample = (): FulfilmentInvoice => invoiceOf(fulfilmentFakeData(), 0)

describe('fulfilment rules', () => {
  it.each([
    { counted: 5, quantity: 4, result: 'Excess' },
    { counted: 3, quantity: 4, result: 'Short' },
    { counted: 4, quantity: 4, result: 'Match' },
    { counted: null, quantity: 4, result: null },
  ])('a count of $counted against $quantity is $result', ({ counted, quantity, result }) => {
    expect(checkResult({ counted, quantity })).toBe(result)
  })

  it.each([
    { text: '2', kind: 'pick', line: 0, fractions: true, accepted: 2 },
    { text: '0', kind: 'pick', line: 0, fractions: true, accepted: null },
    { text: '0', kind: 'count', line: 0, fractions: true, accepted: 0 },
    { text: '-1', kind: 'count', line: 0, fractions: true, accepted: null },
    { text: '2.5', kind: 'count', line: 0, fractions: true, accepted: null },
    { text: '2.5', kind: 'count', line: 2, fractions: true, accepted: 2.5 },
    { text: '2.5', kind: 'count', line: 2, fractions: false, accepted: null },
    { text: 'abc', kind: 'pick', line: 0, fractions: true, accepted: null },
    { text: '', kind: 'count', line: 0, fractions: true, accepted: null },
  ] as const)('$kind "$text" on line $line (database fractions $fractions) gives $accepted', ({ text, kind, line, fractions, accepted }) => {
    const invoice = { ...sample(), canCountFractions: fractions }
    expect(acceptableQuantity(text, kind, invoice.items[line], invoice)).toBe(accepted)
  })

  it('opens a working mode only when the status allows it', () => {
    const checking = { ...sample(), statusId: 1 }
    expect(workingMode(checking, 'picking')).toBe('view')
    expect(workingMode(checking, 'checking')).toBe('checking')
    expect(workingMode(sample(), 'picking')).toBe('picking')
  })

  const counted = (lines: [number | null, number | null][]): FulfilmentInvoice => {
    const invoice = sample()
    return { ...invoice, items: invoice.items.map((line, index) => ({ ...line, quantity: 4, counted: lines[index][0], boxId: lines[index][1] })) }
  }
  it.each([
    { name: 'counts equal to the required in boxes 1 and 2', lines: [[4, 1], [4, 2], [4, 2]], kind: 'ready', shortages: 0 },
    { name: 'a count of 0 needs no box', lines: [[4, 1], [0, null], [4, 1]], kind: 'ready', shortages: 1 },
    { name: 'a counted line without a box', lines: [[4, 1], [4, null], [4, 1]], kind: 'incomplete', shortages: 0 },
    { name: 'a line not counted', lines: [[4, 1], [null, null], [4, 1]], kind: 'incomplete', shortages: 0 },
    { name: 'an excess', lines: [[5, 1], [4, 1], [4, 1]], kind: 'excess', shortages: 0 },
  ] as const)('completing: $name', ({ lines, kind, shortages }) => {
    const state = completion(counted(lines.map(([count, box]) => [count, box])))
    expect(state.kind).toBe(kind)
    expect(state.kind === 'ready' ? state.shortages.length : 0).toBe(shortages)
  })
})

describe('batch and box prints', () => {
  it('names a box by invoice and number and prints its counted contents escaped', () => {
    const invoice = { ...sample(), invoiceNo: 'PF<1>' }
    expect(boxIdentifier(invoice, 2)).toBe('FULBOX:501:2')
    const html = fulfilmentSheetHtml(invoice, {
      heading: 'Box 2 contents',
      identifier: 'FULBOX:501:2',
      lines: [{ ...invoice.items[0], description: 'Rice & "beans"', counted: 3 }],
      quantity: (line) => line.counted,
    })
    expect(html).toContain('<title>Box 2 contents</title>')
    expect(html).toContain('Invoice: PF&lt;1&gt;')
    expect(html).toContain('aria-label="FULBOX:501:2"')
    expect(html).toContain('<td>Rice &amp; &quot;beans&quot;</td><td>3</td>')
    expect(html).toContain('Picking records physical handling only. It does not reserve or deduct stock.')
  })

  const failure = (code: 'outcome-unknown' | 'printer-unavailable', duplicateRisk: boolean) =>
    new PrintOperationalError({ code, message: 'x', retryable: false, autoRetryable: false, duplicateRisk, action: '' }, 'op', 1)
  it.each([
    { name: 'printed', outcome: () => Promise.resolve({ status: 'printed', provider: 'browser-dialog', operationId: 'op', attempts: 1 }), text: 'printed' },
    { name: 'unsupported', outcome: () => Promise.resolve({ status: 'unsupported', provider: 'none', operationId: 'op', attempts: 1 }), text: 'unsupported' },
    { name: 'outcome unknown', outcome: () => Promise.reject(failure('outcome-unknown', true)), text: 'outcome-unknown' },
    { name: 'failed', outcome: () => Promise.reject(failure('printer-unavailable', false)), text: 'failed' },
  ])('a print that is $name', async ({ outcome, text }) => {
    const printHtml = vi.spyOn(PrintDispatcher, 'printHtml').mockImplementation(outcome)
    expect(await printFulfilmentSheet(sample(), { heading: 'Picking batch', identifier: 'PB-501-1', lines: [], quantity: () => 1 })).toBe(text)
    expect(printHtml.mock.calls[0][0]).toMatchObject({ purpose: 'office', operationId: expect.stringMatching(/^fulfilment-[0-9a-f-]{36}$/) as string })
    printHtml.mockRestore()
  })
})

// The selling side as a record of what it was handed.
function handOffHost(canEdit = false) {
  const handed: Omit<InvoiceHandOffProps, 'onClose'>[] = []
  const actions: InvoiceActionsHost = {
    canEdit,
    HandOff: ({ action, invoice }) => {
      handed.push({ action, invoice })
      return <p>Handed over</p>
    },
  }
  return { handed, actions }
}

function showScreen(data: FulfilmentFakeData, screenElement: ReactNode, routes = fulfilmentRoutes) {
  service.use(fakeRoutes(routes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter>{screenElement}</MemoryRouter>
    </QueryClientProvider>,
  )
}

const show = (data: FulfilmentFakeData, invoiceId: string, mode: string | null, actions: InvoiceActionsHost = handOffHost().actions, routes = fulfilmentRoutes) => {
  showScreen(data, <FulfilmentInvoiceScreen invoiceId={invoiceId} askedMode={mode} actions={actions} />, routes)
}

const pickRow = (name: string): HTMLElement => screen.getByRole('spinbutton', { name: readAs(`Pick quantity for ${name}`) }).closest('tr') as HTMLElement

describe('a fulfilment invoice', () => {
  it('records a pick with the shown revision and clears the entry', async () => {
    const data = fulfilmentFakeData()
    show(data, '501', 'picking')
    await screen.findByText('Rice 50kg')
    fireEvent.change(screen.getByRole('spinbutton', { name: readAs('Pick quantity for Rice 50kg') }), { target: { value: '3' } })
    fireEvent.click(within(pickRow('Rice 50kg')).getByRole('button', { name: 'Record pick' }))
    await screen.findByText('Pick recorded. POS stock availability has not changed.')
    expect(data.fulfilmentInvoices[0].items[0].picked).toBe(3)
    expect(data.fulfilmentInvoices[0].revision).toBe(2)
    expect(screen.getByRole('spinbutton', { name: readAs('Pick quantity for Rice 50kg') })).toHaveProperty('value', '')
  })

  it('reloads the latest version when a step meets a changed invoice', async () => {
    const data = fulfilmentFakeData()
    show(data, '501', 'picking')
    await screen.findByText('Rice 50kg')
    // Another device picked meanwhile.
    data.fulfilmentInvoices[0].items[1].picked = 6
    data.fulfilmentInvoices[0].revision = 5
    fireEvent.change(screen.getByRole('spinbutton', { name: readAs('Pick quantity for Rice 50kg') }), { target: { value: '2' } })
    fireEvent.click(within(pickRow('Rice 50kg')).getByRole('button', { name: 'Record pick' }))
    await screen.findByText('This invoice changed. The latest version has been loaded. Review it before saving again.')
    expect(data.fulfilmentInvoices[0].items[0].picked).toBe(0)
    expect(within(pickRow('Palm oil 5L')).getAllByRole('cell')[2].textContent).toBe('6')
    expect(screen.getByRole('spinbutton', { name: readAs('Pick quantity for Rice 50kg') })).toHaveProperty('value', '')
  })

  it('closes the invoice when the changed version cannot be loaded', async () => {
    const data = fulfilmentFakeData()
    show(data, '501', 'picking')
    await screen.findByText('Rice 50kg')
    data.fulfilmentInvoices[0].revision = 9
    service.use(http.get(at('/sales/fulfilment/invoices/501'), () => HttpResponse.json({ status: 503, title: 'Down' }, { status: 503 })))
    fireEvent.change(screen.getByRole('spinbutton', { name: readAs('Pick quantity for Rice 50kg') }), { target: { value: '1' } })
    fireEvent.click(within(pickRow('Rice 50kg')).getByRole('button', { name: 'Record pick' }))
    await screen.findByText('This invoice changed, but its latest version could not be loaded. Reopen the invoice before saving again.')
    await waitFor(() => {
      expect(screen.queryByText('Rice 50kg')).toBeNull()
    })
  })

  it('after a changed invoice is reloaded, shows no check result from before: the blind check hides another device\'s count', async () => {
    const data = fulfilmentFakeData()
    show(data, '502', 'checking')
    const count = await screen.findByRole('spinbutton', { name: readAs('Physical count for Flour 10kg') })
    fireEvent.change(count, { target: { value: '3' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save count' }))
    await screen.findByText('Match — counted 3; required 3')
    // Another device counted the line again meanwhile.
    data.fulfilmentInvoices[1].items[0].counted = 1
    data.fulfilmentInvoices[1].revision = 7
    fireEvent.change(count, { target: { value: '2' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save count' }))
    await screen.findByText('This invoice changed. The latest version has been loaded. Review it before saving again.')
    expect(screen.queryByText(/counted \d+; required/)).toBeNull()
  })

  // Each step, its reply lost after it landed or lost on its way, and the user's Retry.
  const steps = [
    {
      step: 'a pick',
      route: 'POST /sales/fulfilment/invoices/:id/picks',
      invoice: '501',
      mode: 'picking',
      take: () => {
        fireEvent.change(screen.getByRole('spinbutton', { name: readAs('Pick quantity for Rice 50kg') }), { target: { value: '3' } })
        fireEvent.click(within(pickRow('Rice 50kg')).getByRole('button', { name: 'Record pick' }))
      },
      done: 'Pick recorded. POS stock availability has not changed.',
      held: (data: FulfilmentFakeData) => data.fulfilmentInvoices[0].picks.map((pick) => [pick.itemId, pick.quantity, pick.storeId]),
      once: [[1, 3, 1]],
    },
    {
      step: 'a count',
      route: 'POST /sales/fulfilment/invoices/:id/counts',
      invoice: '502',
      mode: 'checking',
      take: () => {
        fireEvent.change(screen.getByRole('spinbutton', { name: readAs('Physical count for Flour 10kg') }), { target: { value: '3' } })
        fireEvent.click(screen.getByRole('button', { name: 'Save count' }))
      },
      done: 'Physical count and box recorded.',
      held: (data: FulfilmentFakeData) => [data.fulfilmentInvoices[1].items[0].counted, data.fulfilmentInvoices[1].revision],
      once: [3, 2],
    },
    {
      step: 'the end of picking',
      route: 'POST /sales/fulfilment/invoices/:id/picked',
      invoice: '501',
      mode: 'picking',
      take: () => { fireEvent.click(screen.getByRole('button', { name: 'Finish picking & send to checking' })) },
      done: 'Picking finished. Open Checking & Boxing to count the physical goods.',
      held: (data: FulfilmentFakeData) => [data.fulfilmentInvoices[0].statusId, data.fulfilmentInvoices[0].revision],
      once: [1, 2],
    },
  ]
  it.each(steps.flatMap((entry) => (['applied, then cut', 'cut before the service'] as OnceCut[]).map((cut) => ({ ...entry, cut }))))(
    '$step $cut is read back: recorded once, or retried once',
    async ({ route, invoice, mode, take, done, held, once, cut }) => {
      const data = fulfilmentFakeData()
      show(data, invoice, mode, handOffHost().actions, cutOnce(fulfilmentRoutes, route, cut))
      await screen.findByRole('heading', { name: readAs(`Proforma PF-00${invoice}`) })
      take()
      if (cut === 'applied, then cut') await screen.findByText(`No answer came back, but the service holds it. It was recorded. ${done}`)
      else {
        await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
        fireEvent.click(screen.getByRole('button', { name: 'Retry' }))
        await screen.findByText(done)
      }
      expect(held(data)).toEqual(once)
      expect(screen.queryByText('Not confirmed')).toBeNull()
    },
  )

  it('starts nothing else while a step is on its way: no print, no hand-off', async () => {
    let release = (): void => undefined
    const held = new Promise<void>((resolve) => { release = resolve })
    show(fulfilmentFakeData(), '501', 'picking')
    service.use(http.post(at('/sales/fulfilment/invoices/501/picks'), async () => { await held }))
    await screen.findByText('Rice 50kg')
    fireEvent.change(screen.getByRole('spinbutton', { name: readAs('Pick quantity for Rice 50kg') }), { target: { value: '1' } })
    fireEvent.click(within(pickRow('Rice 50kg')).getByRole('button', { name: 'Record pick' }))
    await waitFor(() => {
      expect(screen.getByRole('button', { name: 'Print picking batch' })).toHaveProperty('disabled', true)
    })
    expect(screen.getByRole('button', { name: 'Recall into POS without completing fulfilment' })).toHaveProperty('disabled', true)
    expect(screen.getByRole('button', { name: 'Reprint Invoice' })).toHaveProperty('disabled', true)
    release()
    await screen.findByText('Pick recorded. POS stock availability has not changed.')
    expect(screen.getByRole('button', { name: 'Print picking batch' })).toHaveProperty('disabled', false)
    expect(screen.getByRole('button', { name: 'Reprint Invoice' })).toHaveProperty('disabled', false)
  })

  it('holds back Edit, Reprint and Recall while a sheet prints', async () => {
    let release = (): void => undefined
    const printHtml = vi.spyOn(PrintDispatcher, 'printHtml').mockImplementation(
      () => new Promise((resolve) => { release = () => { resolve({ status: 'printed', provider: 'browser-dialog', operationId: 'op', attempts: 1 }) } }),
    )
    show(fulfilmentFakeData(), '501', 'picking', handOffHost(true).actions)
    fireEvent.click(await screen.findByRole('button', { name: 'Print picking batch' }))
    const header = ['Edit Invoice', 'Reprint Invoice', 'Recall into POS without completing fulfilment']
    await waitFor(() => {
      for (const name of header) expect(screen.getByRole('button', { name })).toHaveProperty('disabled', true)
    })
    expect(screen.getByRole('button', { name: 'Finish picking & send to checking' })).toHaveProperty('disabled', true)
    release()
    await screen.findByText('Print request sent. Confirm the document at the printer.')
    for (const name of header) expect(screen.getByRole('button', { name })).toHaveProperty('disabled', false)
    expect(printHtml).toHaveBeenCalledTimes(1)
    printHtml.mockRestore()
  })

  it('shows an invoice waiting for checking read-only when picking is asked for', async () => {
    show(fulfilmentFakeData(), '502', 'picking')
    await screen.findByText('Flour 10kg')
    expect(screen.queryByRole('button', { name: 'Record pick' })).toBeNull()
    expect(screen.getByRole('link', { name: 'Check & Box' })).toBeTruthy()
  })
})

describe('handing an invoice to the selling side', () => {
  it.each([
    { invoiceId: '501', recall: 'Recall into POS without completing fulfilment' },
    { invoiceId: '503', recall: 'Recall into POS' },
  ])('invoice $invoiceId offers "$recall", and Edit Invoice only to role 16', async ({ invoiceId, recall }) => {
    const host = handOffHost(false)
    show(fulfilmentFakeData(), invoiceId, null, host.actions)
    fireEvent.click(await screen.findByRole('button', { name: recall }))
    await screen.findByText('Handed over')
    expect(host.handed).toEqual([{ action: 'recall', invoice: expect.objectContaining({ invoiceId, storeId: '1' }) as unknown }])
    expect(screen.queryByRole('button', { name: 'Edit Invoice' })).toBeNull()
  })

  it('from the queue reads the invoice first, so the selling side gets its store', async () => {
    const data = fulfilmentFakeData()
    data.fulfilmentInvoices[1].storeId = 2
    const host = handOffHost(true)
    showScreen(data, <FulfilmentQueueScreen actions={host.actions} />)
    const row = (await screen.findByRole('link', { name: 'PF-00502' })).closest('tr') as HTMLElement
    expect(within(row).queryByRole('button', { name: /Recall into POS/ })).toBeNull()
    fireEvent.click(within(row).getByRole('button', { name: 'Edit Invoice' }))
    await screen.findByText('Handed over')
    expect(host.handed).toEqual([{ action: 'edit', invoice: { invoiceId: '502', invoiceNo: 'PF-00502', storeId: '2', statusId: 1 } }])
  })
})

describe('a saved pro-forma invoice opened by its code', () => {
  it('opens the invoice the code resolves to, and says so in plain words when none or no answer comes', async () => {
    service.use(fakeRoutes(fulfilmentRoutes, fulfilmentFakeData()))
    expect(await savedInvoiceAddress('PF-00502')).toEqual({ path: '/sales/fulfilment/invoices/502' })
    expect(await savedInvoiceAddress('PF-09999')).toEqual({ failure: 'The saved invoice could not be found. Open Proforma Invoices and refresh the list.' })
    service.use(http.get(at('/sales/fulfilment/resolve'), () => HttpResponse.json({ title: 'Boom' }, { status: 500 })))
    expect(await savedInvoiceAddress('PF-00502')).toEqual({ failure: 'The saved invoice could not be opened.' })
  })
})
