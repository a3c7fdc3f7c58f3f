import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import type { ToastItem } from '../../../kit/Toast.tsx'
import { useToasts } from '../../../kit/toastStore.ts'
import { at, service, serveFakeService } from '../../../test/service.ts'
import { numberOf, premiumIdsOf, renumbered } from './taxConfiguration.ts'
import { TaxConfigurationPanel } from './TaxConfigurationPanel.tsx'

serveFakeService()

function show() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <TaxConfigurationPanel />
    </QueryClientProvider>,
  )
}

describe('the payroll tax configuration', () => {
  it('keeps the premium ids 12 and 18 of "12, x, 0, 18"', () => {
    expect(premiumIdsOf('12, x, 0, 18')).toEqual([12, 18])
  })

  it.each([['7.5', 7.5], ['', 0], ['abc', 0]])('stores %j as %s', (text, value) => {
    expect(numberOf(text)).toBe(value)
  })

  it('numbers the bands in list order', () => {
    expect(renumbered([{ order: 3, threshold: 1, ratePercent: 7, description: '' }, { order: 1, threshold: 2, ratePercent: 11, description: '' }]).map((band) => band.order)).toEqual([1, 2])
  })

  it('after a failed load shows the failure with Try again, "Unavailable", and no way to save', async () => {
    const saves: unknown[] = []
    service.use(
      http.get(at('/settings/payroll/tax-configuration'), () => HttpResponse.json({ title: 'Down' }, { status: 503 })),
      http.put(at('/settings/payroll/tax-configuration'), async ({ request }) => { saves.push(await request.json()); return HttpResponse.json({ success: true }) }),
    )
    show()
    expect(await screen.findByRole('button', { name: 'Try again' })).toBeTruthy()
    expect(screen.getAllByText('Unavailable')).toHaveLength(3)
    expect(screen.queryByRole('button', { name: 'Edit configuration' })).toBeNull()
    expect(screen.queryByRole('button', { name: 'Save configuration' })).toBeNull()
    expect(saves).toEqual([])
  })

  it.each([
    { name: 'a bare 403', reply: () => new HttpResponse(null, { status: 403, statusText: 'Forbidden' }), shown: 'Unable to load payroll tax configuration' },
    { name: 'a bare 404', reply: () => new HttpResponse(null, { status: 404, statusText: 'Not Found' }), shown: 'Unable to load payroll tax configuration' },
    { name: "the service's own words", reply: () => HttpResponse.json({ title: 'Payroll is not set up for this business' }, { status: 409 }), shown: 'Payroll is not set up for this business' },
    { name: 'a reply that cannot be read at all', reply: () => HttpResponse.json(['not', 'a', 'document']), shown: 'Payroll tax configuration is unavailable.' },
  ])('a failed load shows "$shown" for $name', async ({ reply, shown }) => {
    service.use(http.get(at('/settings/payroll/tax-configuration'), reply))
    show()
    expect((await screen.findByRole('alert')).textContent).toContain(shown)
    expect(screen.queryByText(/Forbidden|Not Found|: 40\d/)).toBeNull()
  })

  it('a refused save without a message shows the screen\'s text, not the status', async () => {
    service.use(
      http.get(at('/settings/payroll/tax-configuration'), () => HttpResponse.json({ success: true, data: null })),
      http.put(at('/settings/payroll/tax-configuration'), () => new HttpResponse(null, { status: 409, statusText: 'Conflict' })),
    )
    let toasts: readonly ToastItem[] = []
    const Toasts = () => { toasts = useToasts(); return null }
    render(<Toasts />)
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Edit configuration' }))
    fireEvent.click(screen.getByRole('button', { name: 'Save configuration' }))
    await waitFor(() => { expect(toasts).toContainEqual(expect.objectContaining({ message: 'Unable to save payroll tax configuration. Check reliefs, bands and rates.' })) })
  })

  it('names a band without a description by its place', async () => {
    service.use(
      http.get(at('/settings/payroll/tax-configuration'), () =>
        HttpResponse.json({ success: true, data: { taxBands: [{ threshold: 300000, ratePercent: 7, description: null }, { order: 2, threshold: 300000, ratePercent: 11, description: 'Second' }] } }),
      ),
    )
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Edit configuration' }))
    expect(screen.getByRole('group', { name: 'Band 1' })).toBeTruthy()
    expect(screen.getByText('Band 1')).toBeTruthy()
    expect(screen.getByRole('group', { name: 'Second' })).toBeTruthy()
  })

  it('when the service holds nothing starts from the default document and saves it whole', async () => {
    const saves: unknown[] = []
    service.use(
      http.get(at('/settings/payroll/tax-configuration'), () => HttpResponse.json({ success: true, data: null })),
      http.put(at('/settings/payroll/tax-configuration'), async ({ request }) => { saves.push(await request.json()); return HttpResponse.json({ success: true }) }),
    )
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'Edit configuration' }))
    expect(screen.getByText('Disabled')).toBeTruthy()
    const rate = screen.getByLabelText<HTMLInputElement>('Employee rate (%)')
    expect(rate.type).toBe('number')
    fireEvent.change(rate, { target: { value: '8' } })
    fireEvent.click(screen.getByRole('button', { name: 'Add band' }))
    fireEvent.change(screen.getByLabelText('Rate (%)'), { target: { value: '7' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save configuration' }))
    await waitFor(() => { expect(saves).toHaveLength(1) })
    expect(saves).toEqual([
      {
        schemaVersion: 1,
        metadata: { description: '' },
        pension: { enabled: false, employeeRatePercent: 8, employerRatePercent: 0, treatEmployeeContributionAsRelief: false },
        reliefs: [],
        taxBands: [{ order: 1, threshold: 0, ratePercent: 7, description: '' }],
        minimumTax: { enabled: false, ratePercent: 0, description: '' },
      },
    ])
  })
})
