import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { ProductRowMenu } from './ProductRowMenu.tsx'
import { CatalogueWording, StockListWording } from './rowMenuWording.ts'
import { readAs } from '../../test/isolation.ts'

const milk = { id: 101, description: 'Milk 1L', active: true, costPrice: 900 }
const prices = { seeCost: true, cost: false, prices: true }
const stores = [{ storeId: 1, name: 'Back Store', quantity: 10 }]

function open(menu: Parameters<typeof ProductRowMenu>[0]): string[] {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <ProductRowMenu {...menu} />
    </QueryClientProvider>,
  )
  fireEvent.keyDown(screen.getByRole('button', { name: readAs('Actions for Milk 1L') }), { key: 'Enter' })
  return screen.getAllByRole('menuitem').map((item) => item.textContent)
}

describe('a row menu', () => {
  it.each([
    ['the stock list with every role', { wording: StockListWording, adjust: { stores, canSeeCost: true }, canDelete: true, prices }, ['View Product', 'Edit Product', 'Change Prices', 'Adjust Stock', 'Delete Product']],
    ['the stock list without roles', { wording: StockListWording, canDelete: false, prices: null }, ['View Product', 'Edit Product']],
    ['the stock list on an inactive product', { product: { ...milk, active: false }, wording: StockListWording, canDelete: true, prices: null }, ['View Product', 'Edit Product', 'Restore Product']],
    ['the products page', { wording: CatalogueWording, canDelete: true, prices: null }, ['View Details', 'Edit Product', 'Delete Product']],
  ])('on %s offers its actions', (_case, more, items) => {
    expect(open({ product: milk, onView: () => undefined, onEdit: () => undefined, ...more })).toEqual(items)
  })

  it.each([
    [StockListWording, 'Delete "Milk 1L"? This cannot be undone.'],
    [CatalogueWording, 'Are you sure you want to delete "Milk 1L"?'],
  ])('asks before deleting in its own words', (wording, question) => {
    open({ product: milk, wording, canDelete: true, prices: null, onView: () => undefined, onEdit: () => undefined })
    fireEvent.click(screen.getByRole('menuitem', { name: 'Delete Product' }))
    expect(screen.getByText(readAs(question))).toBeTruthy()
  })

  it('is one plain button until pressed, then opens its menu for that row', () => {
    render(
      <QueryClientProvider client={new QueryClient()}>
        <ProductRowMenu product={milk} canDelete={false} prices={null} onView={() => undefined} onEdit={() => undefined} />
      </QueryClientProvider>,
    )
    const button = screen.getByRole('button', { name: readAs('Actions for Milk 1L') })
    expect(button.getAttribute('aria-expanded')).toBeNull()
    expect(button.querySelector('svg')).toBeNull()
    fireEvent.click(button)
    expect(screen.getByRole('button', { name: readAs('Actions for Milk 1L') }).getAttribute('aria-expanded')).toBe('true')
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual(['View Details', 'Edit Product'])
  })
})
