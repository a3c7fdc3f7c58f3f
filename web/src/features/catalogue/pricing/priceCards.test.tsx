import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse, type HttpHandler } from 'msw'
import { at, fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { ToastList } from '../../../test/ToastList.tsx'
import { catalogueData, catalogueRoutes } from '../fakeRoutes.ts'
import { PriceCards } from './PriceCards.tsx'
import { priceDefinitionAccess, type PriceDefinitionAccess } from './priceDefinitionAccess.ts'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const Everything: PriceDefinitionAccess = { levels: true, wholesales: true, profiles: true }

function show({ define = Everything, seeCost = true, before }: { define?: PriceDefinitionAccess; seeCost?: boolean; before?: HttpHandler } = {}) {
  const data = catalogueData()
  service.use(fakeRoutes(catalogueRoutes, data))
  if (before) service.use(before)
  // The query client retries writes only when told to; the pages' own default.
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } })
  render(
    <QueryClientProvider client={client}>
      <PriceCards product={{ id: 101, description: 'Milk 1L' }} access={{ seeCost, cost: false, prices: true }} define={define} money={(amount) => amount.toFixed(2)} />
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

const type = (dialog: HTMLElement, label: string, value: string) => {
  fireEvent.change(within(dialog).getByLabelText(label), { target: { value } })
}

async function open(button: string) {
  fireEvent.click(await screen.findByRole('button', { name: button }))
  return screen.findByRole('dialog', { name: button })
}

describe('who may add price definitions', () => {
  it.each([
    [[122], { levels: true, wholesales: false, profiles: false }],
    [[6], { levels: false, wholesales: true, profiles: false }],
    [[101], { levels: false, wholesales: false, profiles: true }],
    [[4, 187, 250], { levels: false, wholesales: false, profiles: false }],
  ])('roles %o may add %o', (roles, access) => {
    expect(priceDefinitionAccess((role) => roles.includes(role))).toEqual(access)
  })
})

describe('adding price definitions on the product detail', { timeout: 20_000 }, () => {
  it('shows the reference prices and margin, checks the level, and adds it', async () => {
    const data = show()
    const dialog = await open('Add Price Level')
    const bar = within(dialog).getByRole('group', { name: 'Reference prices' })
    expect(bar.textContent).toBe('Selling Price 1200.00Cost Price 900.00↗ Active Margin: 25.0%')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Price Level' }))
    expect(await within(dialog).findByText('Description is required')).toBeTruthy()
    expect(within(dialog).getAllByText('Required')).toHaveLength(2)
    type(dialog, 'Description', ' Bulk Tier 1 ')
    type(dialog, 'Min Qty', '10')
    type(dialog, 'Single Price', '1250')
    expect(within(dialog).getByLabelText('Bulk Price')).toHaveProperty('value', '12500.00')
    expect(within(dialog).getByRole('alert').textContent).toBe('This unit price is higher than the normal selling price of 1200.00. This is unusual. You can still save it if intentional.')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Price Level' }))
    expect(await screen.findByText(readAs('Price level "Bulk Tier 1" added.'))).toBeTruthy()
    expect(data.pricing.levels.at(-1)).toEqual({ priceId: 2, productId: 101, description: 'Bulk Tier 1', quantity: 10, price: 1250 })
    await screen.findByRole('row', { name: /Bulk Tier 1\s*10\s*1250\.00\s*12500\.00/ })
  })

  it('a lost reply is not sent again: one level at the service, the failure in plain words', async () => {
    const data = show()
    data.pricing.dropReplies.push('POST /price-levels')
    const dialog = await open('Add Price Level')
    type(dialog, 'Description', 'Bulk Tier 2')
    type(dialog, 'Min Qty', '24')
    type(dialog, 'Bulk Price', '24000')
    expect(within(dialog).getByLabelText('Single Price')).toHaveProperty('value', '1000.00')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Price Level' }))
    expect(await within(dialog).findByText('Failed to add price level')).toBeTruthy()
    expect(data.pricing.levels.filter((level) => level.description === 'Bulk Tier 2')).toHaveLength(1)
    expect(within(dialog).getByLabelText('Description')).toHaveProperty('value', 'Bulk Tier 2')
  })

  it('keeps a refused wholesale row open with the service message, then adds it', async () => {
    const data = show()
    const dialog = await open('Add Wholesale')
    type(dialog, 'Code', 'MLK-C24')
    type(dialog, 'Description', 'Crate of 12')
    type(dialog, 'Quantity', '12')
    type(dialog, 'Single Price', '1100')
    expect(within(dialog).getByLabelText('Bulk Price')).toHaveProperty('value', '13200.00')
    type(dialog, 'Quantity', '6')
    expect(within(dialog).getByLabelText('Bulk Price')).toHaveProperty('value', '6600.00')
    fireEvent.click(within(dialog).getByLabelText('Sell this wholesale item online'))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Wholesale' }))
    expect(await within(dialog).findByText('A wholesale with this code already exists.')).toBeTruthy()
    type(dialog, 'Code', 'MLK-C6')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Wholesale' }))
    expect(await screen.findByText(readAs('Wholesale "Crate of 12" added.'))).toBeTruthy()
    expect(data.pricing.wholesales.at(-1)).toMatchObject({ productId: 101, code: 'MLK-C6', description: 'Crate of 12', quantity: 6, price: 6600, online: true })
  })

  it('asks for the category of a category profile and creates the profile', async () => {
    const data = show()
    const dialog = await open('Add Price Profile')
    type(dialog, 'Description', 'Groceries staff')
    type(dialog, 'Applies To', '2')
    await within(dialog).findByRole('option', { name: 'Groceries' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Price Profile' }))
    expect(await within(dialog).findByText('Category is required')).toBeTruthy()
    type(dialog, 'Category', '1')
    type(dialog, 'Pricing Type', '1')
    type(dialog, 'Percent', '15.5')
    expect(within(dialog).getByText('15.50%')).toBeTruthy()
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add Price Profile' }))
    expect(await screen.findByText(readAs('Price profile "Groceries staff" created.'))).toBeTruthy()
    expect(data.pricing.profiles.at(-1)).toEqual({ profileId: 4, description: 'Groceries staff', mode: 2, entityId: 1, percent: 15.5, pricingType: 1 })
    await screen.findByRole('row', { name: /Groceries staff\s*Markup on Cost @ 15\.5%\s*1039\.50/ })
  })

  it.each<[string, { define?: PriceDefinitionAccess; seeCost?: boolean }, string[], string]>([
    ['only the permitted add buttons', { define: { levels: false, wholesales: true, profiles: false } }, ['Add Wholesale'], 'Selling Price 1200.00Cost Price 900.00↗ Active Margin: 25.0%'],
    ['no cost and no margin without the cost roles', { seeCost: false }, ['Add Price Level', 'Add Wholesale', 'Add Price Profile'], 'Selling Price 1200.00'],
  ])('offers %s', async (_, options, buttons, bar) => {
    show(options)
    await screen.findByRole('row', { name: /Crate of 12/ })
    expect(screen.getAllByRole('button', { name: /^Add / }).map((button) => button.textContent)).toEqual(buttons)
    fireEvent.click(screen.getByRole('button', { name: 'Add Wholesale' }))
    const dialog = await screen.findByRole('dialog', { name: 'Add Wholesale' })
    expect(within(dialog).getByRole('group', { name: 'Reference prices' }).textContent).toBe(bar)
  })

  it('says the prices failed to load rather than that there are none, and offers no additions', async () => {
    show({ before: http.get(at('/products/101/all-prices'), () => HttpResponse.json({ status: 503, title: 'Prices are unavailable.' }, { status: 503, headers: { 'Content-Type': 'application/problem+json' } })) })
    await waitFor(() => {
      expect(screen.getAllByText('Prices are unavailable.')).toHaveLength(3)
    })
    expect(screen.queryByText('No price levels defined for this product.')).toBeNull()
    expect(screen.queryByRole('button', { name: /^Add / })).toBeNull()
  })

  it('deletes a level at once and keeps a wholesale row whose delete fails', async () => {
    const data = show()
    fireEvent.click(await screen.findByRole('button', { name: readAs('Delete Crate of 12') }))
    await waitFor(() => {
      expect(screen.queryByRole('row', { name: /Crate of 12/ })).toBeNull()
    })
    expect(data.pricing.levels).toEqual([])
    data.pricing.wholesales[0].wholeSaleId = 99
    fireEvent.click(screen.getByRole('button', { name: readAs('Delete Carton of 24') }))
    expect(await screen.findByText('Wholesale definition not found')).toBeTruthy()
    expect(screen.getByRole('row', { name: /Carton of 24/ })).toBeTruthy()
  })
})
