import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import type { SettingsPanelHost } from '../../../../platform/settings/settingsSection.ts'
import { at, fakeRoutes, service, serveFakeService } from '../../../../test/service.ts'
import { ToastList } from '../../../../test/ToastList.tsx'
import { discountData, discountRoutes } from '../fakeRoutes.ts'
import { AutomaticDiscountPanel } from './AutomaticDiscountPanel.tsx'
import { newPresetForm, presetBody, presetProblems, presetSummary } from './presetModel.ts'

serveFakeService()

const host = (refreshes: string[]): SettingsPanelHost => ({
  value: () => false,
  isSaving: () => false,
  save: () => Promise.resolve(),
  refresh: () => {
    refreshes.push('refresh')
    return Promise.resolve()
  },
})

function show(refreshes: string[] = []) {
  const data = discountData()
  service.use(fakeRoutes(discountRoutes, data))
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <AutomaticDiscountPanel isAdministrator host={host(refreshes)} />
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

const toasts = () => within(screen.getByRole('list', { name: 'toasts', hidden: true }))

describe('the automatic-discount preset form', () => {
  it.each([
    [0, '150', 'Percentage cannot be more than 100.'],
    [1, '150', undefined],
    [0, '100', undefined],
    [0, '0', 'Percentage must be at least 0.01.'],
    [1, '12.345', 'Fixed amount must be a number of at least 0, in steps of 0.01.'],
  ])('type %s with a discount of %s: %s', (discountType, discount, problem) => {
    expect(presetProblems({ ...newPresetForm(), description: 'Weekend', discountType, discount }).discount).toBe(problem)
  })

  it('requires a description of at most 100 characters and sends the numbers as numbers', () => {
    expect(presetProblems(newPresetForm()).description).toBe('Description is required.')
    expect(presetProblems({ ...newPresetForm(), description: 'x'.repeat(101) }).description).toBe('Description can be at most 100 characters.')
    expect(presetBody({ ...newPresetForm(), description: ' Weekend ', threshold: '2500.5', minimumPrice: '10', discount: '7.25' })).toEqual({
      id: 0, description: 'Weekend', discountMode: 0, discountType: 0, threshold: 2500.5, minimumPrice: 10, discount: 7.25, active: true,
    })
  })

  it('summarises a preset by its mode, type and numbers', () => {
    expect(presetSummary({ id: 1, description: 'x', discountMode: 2, discountType: 1, discount: 50, threshold: 6, minimumPrice: 500, active: true, selected: false })).toBe(
      'Each qualifying item · Fixed amount 50 · threshold 6 · minimum price 500',
    )
  })
})

describe('the automatic-discount panel', () => {
  it('lists the presets: the selected one cannot be selected again, an inactive one only edited or deleted', async () => {
    show()
    const selected = (await screen.findByText('10% off above 5,000')).closest('li') as HTMLElement
    expect(within(selected).getByText('Selected')).toBeTruthy()
    expect(within(selected).queryByRole('button', { name: 'Select preset' })).toBeNull()
    const inactive = screen.getByText('Bulk drinks').closest('li') as HTMLElement
    expect(within(inactive).getByText('Inactive')).toBeTruthy()
    expect(within(inactive).queryByRole('button', { name: 'Select preset' })).toBeNull()
    expect(within(inactive).getByRole('button', { name: 'Edit preset' })).toBeTruthy()
    expect(within(inactive).getByRole('button', { name: 'Delete preset' })).toBeTruthy()
    expect(screen.getByRole('button', { name: 'Disable' })).toBeTruthy()
  })

  it('creates a preset, reloads, refreshes the page and closes the form', async () => {
    const refreshes: string[] = []
    const data = show(refreshes)
    fireEvent.click(await screen.findByRole('button', { name: 'New preset' }))
    fireEvent.change(screen.getByLabelText('Description'), { target: { value: 'Weekend' } })
    fireEvent.change(screen.getByLabelText('Percentage'), { target: { value: '5' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save preset' }))
    expect(await toasts().findByText('Automatic discount created.')).toBeTruthy()
    expect(await screen.findByText('Weekend')).toBeTruthy()
    expect(screen.queryByRole('dialog')).toBeNull()
    expect(refreshes).toEqual(['refresh'])
    expect(data.discountPresets.at(-1)).toMatchObject({ description: 'Weekend', discount: 5, discountType: 0 })
  })

  it('a save whose reload fails still closes the form, with the refresh warning', async () => {
    show()
    fireEvent.click((await screen.findAllByRole('button', { name: 'Edit preset' }))[0])
    service.use(http.get(at('/sales/automatic-discount/promotions'), () => HttpResponse.json({ title: 'Down' }, { status: 503 })))
    fireEvent.click(screen.getByRole('button', { name: 'Save preset' }))
    expect(await toasts().findByText('Automatic discount updated. Refresh failed; reload settings to see the latest values.')).toBeTruthy()
    await waitFor(() => { expect(screen.queryByRole('dialog')).toBeNull() })
  })

  it('a refused save keeps the form open with the service’s words, else the fixed text', async () => {
    show()
    fireEvent.click(await screen.findByRole('button', { name: 'New preset' }))
    fireEvent.change(screen.getByLabelText('Description'), { target: { value: 'Weekend' } })
    fireEvent.change(screen.getByLabelText('Percentage'), { target: { value: '5' } })
    service.use(http.post(at('/sales/automatic-discount/promotions'), () => HttpResponse.json({}, { status: 500 })))
    fireEvent.click(screen.getByRole('button', { name: 'Save preset' }))
    expect(await toasts().findByText('Automatic discount could not be updated.')).toBeTruthy()
    expect(within(screen.getByRole('dialog')).getByText('Automatic discount could not be updated.')).toBeTruthy()
  })

  it('shows the empty list', async () => {
    const data = discountData()
    data.discountPresets = []
    service.use(fakeRoutes(discountRoutes, data))
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <AutomaticDiscountPanel isAdministrator host={host([])} />
      </QueryClientProvider>,
    )
    expect(await screen.findByText('No preset discounts have been created.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Disable' })).toBeNull()
  })
})
