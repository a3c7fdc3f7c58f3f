import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fireEvent, render, screen, within } from '@testing-library/react'
import { afterEach, describe, expect, it } from 'vitest'
import { product } from '../cart/cartFixture.ts'
import { forgetCartStores } from '../cart/cartStore.ts'
import { useCart, type CartRules } from '../cart/index.ts'
import { salesKeys } from '../queryKeys.ts'
import { TillCatalogue } from './TillCatalogue.tsx'
import { readAs } from '../../../test/isolation.ts'

const rules: CartRules = { checkStock: true, allowNegative: false, limitNegativeToTotalStock: false, showStock: true }
const products = [product({ id: 'p1', name: 'Rice', price: 250 }), product({ id: 'p2', name: 'Beans', price: 300 })]

function Till() {
  const cart = useCart('sales_cart_items_selection', { rules, tax: { rate: 0, mode: 0 }, notify: () => undefined })
  return (
    <>
      <TillCatalogue products={products} cart={cart} rules={rules} showImages={false} menu={null} />
      <output aria-label="Cart lines">{cart.lines.map((line) => `${line.id}×${String(line.quantity)}`).join(', ')}</output>
    </>
  )
}

function renderTill() {
  const client = new QueryClient()
  client.setQueryData(salesKeys.categories(), [])
  render(
    <QueryClientProvider client={client}>
      <Till />
    </QueryClientProvider>,
  )
}

const cartLines = () => screen.getByLabelText('Cart lines').textContent
const bar = () => screen.queryByRole('group', { name: 'Selected products' })
const pick = (name: string) => {
  fireEvent.click(screen.getByRole('button', { name: readAs(`Select ${name}`) }))
}

afterEach(() => {
  forgetCartStores()
})

describe('the till’s multi-selection', () => {
  it.each([
    { picked: ['Rice'], text: '1 selected', offered: ['Add to Cart', 'Clear Selection'] },
    { picked: ['Rice', 'Beans'], text: '2 selected', offered: ['Create Combo', 'Clear Selection'] },
  ])('offers $offered for $text', ({ picked, text, offered }) => {
    renderTill()
    expect(bar()).toBeNull()
    picked.forEach(pick)
    const group = within(bar() as HTMLElement)
    expect(group.getByText(text)).toBeTruthy()
    expect(group.getAllByRole('button').map((button) => button.textContent)).toEqual(offered)
  })

  it('puts the one picked product into the cart once and clears the pick', () => {
    renderTill()
    pick('Rice')
    fireEvent.click(screen.getByRole('button', { name: 'Add to Cart' }))
    expect(cartLines()).toBe('p1×1')
    expect(bar()).toBeNull()
  })

  it('opens the combo builder for two', () => {
    renderTill()
    pick('Rice')
    pick('Beans')
    fireEvent.click(screen.getByRole('button', { name: 'Create Combo' }))
    expect(screen.getByRole('dialog', { name: 'Create Combo' })).toBeTruthy()
  })

  it('drops the pick on "Clear Selection" and adds nothing', () => {
    renderTill()
    pick('Rice')
    pick('Beans')
    fireEvent.click(screen.getByRole('button', { name: 'Clear Selection' }))
    expect(bar()).toBeNull()
    expect(cartLines()).toBe('')
  })
})
