import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import type { ReactNode } from 'react'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { BusinessContext } from '../../../platform/api/requestIdentity.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { lineFromProduct, type CartLine } from '../cart/index.ts'
import { product } from '../cart/cartFixture.ts'
import { serveSalesFake } from '../fakeService/serveSalesFake.ts'
import { CartPanel, type CartPanelProps } from './CartPanel.tsx'
import { ComboBuilder } from './ComboBuilder.tsx'
import { CustomerPicker } from './CustomerPicker.tsx'
import { CustomerFormDialog } from './CustomerFormDialog.tsx'
import { DiscountKeypad } from './DiscountKeypad.tsx'
import { PriceKeypad } from './PriceKeypad.tsx'
import { PriceLevelDialog } from './PriceLevelDialog.tsx'
import { PriceProfileSwitch } from './PriceProfileSwitch.tsx'
import { ProductGrid } from './ProductGrid.tsx'
import { QuantityKeypad } from './QuantityKeypad.tsx'
import { StoreSelectorModal } from './StorePicker.tsx'
import { Override, readAs, unisolatedTexts } from '../../../test/isolation.ts'

serveSalesFake()
// The panels' dialogs are heavy for the test DOM when every core is busy.
vi.setConfig({ testTimeout: 20_000 })
let client = new QueryClient()
const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>
const show = (ui: ReactNode) => render(ui, { wrapper })
const press = (name: string | RegExp) => { fireEvent.click(screen.getByRole('button', { name })) }
const keys = (text: string) => {
  for (const key of text) press(key === '.' ? '.' : key)
}
const openMenu = (name: string) => { fireEvent.keyDown(screen.getByRole('button', { name }), { key: 'Enter' }) }

beforeEach(() => {
  client = new QueryClient()
  BusinessContext.setCurrentTenant('acme')
  BusinessContext.setCurrentOutletId(1)
  SettingsService.cacheSettings({ config: {}, currency: { code: 'NGN', symbol: '₦', locale: 'en-NG', decimalPlaces: 2 } } as never)
})
afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('keypads', () => {
  it('the quantity keypad passes an integer, 0 when empty', () => {
    const onConfirm = vi.fn()
    show(<QuantityKeypad open onClose={() => undefined} onConfirm={onConfirm} />)
    keys('12')
    press('Backspace')
    keys('5')
    press('Confirm')
    expect(onConfirm).toHaveBeenLastCalledWith(15)
    press('C')
    press('Confirm')
    expect(onConfirm).toHaveBeenLastCalledWith(0)
  })

  it('the quantity keypad takes the keyboard, and its first digit replaces the shown quantity', () => {
    const onConfirm = vi.fn()
    show(<QuantityKeypad open onClose={() => undefined} onConfirm={onConfirm} initial={3} />)
    expect(screen.getByText('3', { selector: 'output' })).toBeTruthy()
    for (const key of ['7', '2', 'Backspace', '5']) fireEvent.keyDown(document.body, { key })
    fireEvent.keyDown(document.body, { key: 'Enter' })
    expect(onConfirm).toHaveBeenLastCalledWith(75)
    press('4')
    press('Confirm')
    expect(onConfirm).toHaveBeenLastCalledWith(754)
  })

  it('the price keypad refuses a price that is not positive or below cost', () => {
    const onApply = vi.fn()
    show(<PriceKeypad open onClose={() => undefined} onApply={onApply} productName="Rice" currentPrice={0} costPrice={80} seesCost />)
    expect(screen.getByText(/Min: .*80\.00 \(cost price\)/)).toBeTruthy()
    press('Apply Price')
    expect(screen.getByRole('alert').textContent).toBe('Please enter a valid price')
    keys('70')
    press('Apply Price')
    expect(screen.getByRole('alert').textContent).toMatch(/^Price cannot be lower than cost price \(.*80\.00\)$/)
    press('Clear')
    keys('95.5')
    press('Apply Price')
    expect(onApply).toHaveBeenCalledWith(95.5)
  })

  it('without cost rights it names no cost', () => {
    show(<PriceKeypad open onClose={() => undefined} onApply={() => undefined} productName="Rice" currentPrice={70} costPrice={80} seesCost={false} />)
    expect(screen.getByText('Minimum price validation is active')).toBeTruthy()
    press('Apply Price')
    expect(screen.getByRole('alert').textContent).toBe('Price cannot be lower than the allowed minimum.')
  })

  it('the discount keypad refuses more than the outlet’s maximum discount, in percent and as an amount', () => {
    const onApply = vi.fn()
    show(<DiscountKeypad open onClose={() => undefined} onApply={onApply} label="Rice" gross={250} maxPercent={10} />)
    keys('50')
    press('Apply Discount')
    expect(screen.getByRole('alert').textContent).toBe('Percentage must be between 0 and 10')
    press('Amount')
    press('Apply Discount')
    expect(screen.getByRole('alert').textContent).toMatch(/^Amount cannot exceed .*25\.00$/)
    press('C')
    keys('25')
    press('Apply Discount')
    expect(onApply).toHaveBeenCalledWith({ discountAmount: 25 })
  })

  it('the discount keypad refuses 0 % and more than the gross, converts between modes and passes the amount', () => {
    const onApply = vi.fn()
    show(<DiscountKeypad open onClose={() => undefined} onApply={onApply} label="Rice" gross={250} />)
    press('Apply Discount')
    expect(screen.getByRole('alert').textContent).toBe('Percentage must be between 0 and 100')
    keys('10')
    expect(screen.getByText(/^Discount: .*25\.00$/)).toBeTruthy()
    press('Amount')
    expect(screen.getByText('Equals: 10%')).toBeTruthy()
    keys('1')
    press('Apply Discount')
    expect(screen.getByRole('alert').textContent).toMatch(/^Amount cannot exceed .*250\.00$/)
    press('Backspace')
    press('Apply Discount')
    expect(onApply).toHaveBeenCalledWith({ discountAmount: 25 })
  })
})

const many = (count: number) => Array.from({ length: count }, (_, index) => product({ id: `p${String(index + 1)}`, name: `Item ${String(index + 1)}` }))

describe('product grid', () => {
  const gridProps = {
    onAdd: vi.fn(),
    quantityInCart: () => 0,
    onUpdateQuantity: vi.fn(),
    maxQuantity: () => 10,
    onOpenKeypad: vi.fn(),
    showSalesQuantity: true,
  }

  it('draws 100 products, the next batch when the end comes within 100 px, and starts again on a new list', () => {
    const { rerender } = show(<ProductGrid products={many(130)} {...gridProps} />)
    const list = screen.getByTestId('product-list')
    expect(within(list).getAllByRole('listitem')).toHaveLength(100)
    Object.defineProperties(list, { scrollHeight: { value: 5000 }, clientHeight: { value: 600 }, scrollTop: { value: 4299, writable: true } })
    fireEvent.scroll(list)
    expect(within(list).getAllByRole('listitem')).toHaveLength(100)
    list.scrollTop = 4300
    fireEvent.scroll(list)
    expect(within(list).getAllByRole('listitem')).toHaveLength(130)
    rerender(<ProductGrid products={many(120)} {...gridProps} />)
    expect(within(screen.getByTestId('product-list')).getAllByRole('listitem')).toHaveLength(100)
  })

  it('shows stock, adds on a tap and opens the keypad from the quantity', () => {
    const rice = product({ id: 'p1', name: 'Rice', currentStock: 4, totalStock: 9 })
    const haircut = product({ id: 's1', name: 'Haircut', type: 1 })
    const onAdd = vi.fn()
    const onOpenKeypad = vi.fn()
    const onUpdateQuantity = vi.fn()
    show(<ProductGrid products={[rice, haircut]} {...gridProps} onAdd={onAdd} onOpenKeypad={onOpenKeypad} onUpdateQuantity={onUpdateQuantity} quantityInCart={(item) => (item.id === 'p1' ? 2 : 0)} />)
    expect(screen.getByText('4 / 9 pcs')).toBeTruthy()
    expect(screen.getByText('Service - Always Available')).toBeTruthy()
    // A tile is named by all it shows, "Add" first, so its name holds its visible text.
    const tile = screen.getByRole('button', { name: /^Add Haircut / })
    expect(screen.getByRole('button', { name: tile.textContent })).toBe(tile)
    expect(tile.textContent).toContain('Service - Always Available')
    press(/^Add Haircut /)
    expect(onAdd).toHaveBeenCalledWith(haircut)
    press(readAs('Edit quantity of Rice'))
    expect(onOpenKeypad).toHaveBeenCalledWith(rice)
    press(readAs('Decrease Rice'))
    expect(onUpdateQuantity).toHaveBeenCalledWith(rice, 1)
  })

  it('shows only a safe picture address of a product', () => {
    const pictured = [
      product({ id: 'p1', name: 'Safe', image: 'https://images.example.com/rice.png' }),
      product({ id: 'p2', name: 'Script', image: 'javascript:alert(1)' }),
      product({ id: 'p3', name: 'Tracker', image: 'http://tracker.example/pixel.png' }),
    ]
    const { container } = show(<ProductGrid products={pictured} {...gridProps} />)
    expect([...container.querySelectorAll('img')].map((picture) => picture.getAttribute('src'))).toEqual(['https://images.example.com/rice.png'])
  })

  it('leaves an empty picture box where a picture does not load, and shows the next product’s picture in its place', () => {
    const { container, rerender } = show(<ProductGrid products={[product({ id: 'p1', name: 'Rice', image: 'https://images.example.com/gone.png' })]} {...gridProps} />)
    const picture = container.querySelector('img')
    if (picture === null) throw new Error('no picture shown')
    fireEvent.error(picture)
    expect(container.querySelector('img')).toBeNull()
    expect(container.querySelector('.pos-tile__image')).not.toBeNull()
    // A search shows another product in the same tile.
    rerender(<ProductGrid products={[product({ id: 'p2', name: 'Beans', image: 'https://images.example.com/beans.png' })]} {...gridProps} />)
    expect(container.querySelector('img')?.getAttribute('src')).toBe('https://images.example.com/beans.png')
  })

  it.each([
    ['stays on a tile whose product stays in its place', ['p1', 'p2', 'p3'], 'Add Item 1 '],
    ['follows its product to the place that shows it now', ['p3', 'p1', 'p2'], 'Add Item 1 '],
    ['leaves the grid when its product is no longer shown', ['p2', 'p3'], null],
  ])('after a refresh, a focused tile’s focus %s', (_case, after, focusedName) => {
    const items = many(3)
    const onAdd = vi.fn()
    const { rerender } = show(<ProductGrid products={items} {...gridProps} onAdd={onAdd} />)
    screen.getByRole('button', { name: /^Add Item 1 / }).focus()
    rerender(<ProductGrid products={after.map((id) => items.find((item) => item.id === id) ?? items[0])} {...gridProps} onAdd={onAdd} />)
    const active = document.activeElement as HTMLElement
    if (focusedName === null) expect(active).toBe(document.body)
    else expect(active.textContent.startsWith(focusedName)).toBe(true)
  })

  it('keeps the focus on a quantity’s part of the product it was on', () => {
    const [rice, beans] = [product({ id: 'p1', name: 'Rice' }), product({ id: 'p2', name: 'Beans' })]
    const props = { ...gridProps, quantityInCart: () => 2 }
    const { rerender } = show(<ProductGrid products={[rice, beans]} {...props} />)
    screen.getByRole('button', { name: readAs('Increase Rice') }).focus()
    rerender(<ProductGrid products={[beans, rice]} {...props} />)
    expect(document.activeElement).toBe(screen.getByRole('button', { name: readAs('Increase Rice') }))
  })

  it('says when nothing matches', () => {
    show(<ProductGrid products={[]} {...gridProps} />)
    expect(screen.getByText('No products found')).toBeTruthy()
    expect(screen.getByText('Try adjusting your search or category filter')).toBeTruthy()
  })
})

describe('cart panel', () => {
  const rice: CartLine = { ...lineFromProduct(product({ id: 'p1', name: 'Rice', price: 100 }), 2), watched: true }
  const handlers = (): Omit<CartPanelProps, 'lines' | 'total'> => ({
    customer: null,
    recalled: null,
    terminalMode: 'checkout',
    nextTier: () => null,
    canAdjustPrice: true,
    canDiscount: true,
    seesCost: true,
    onSetQuantity: vi.fn(),
    onRemove: vi.fn(),
    onAdjustPrice: vi.fn(),
    onLineDiscount: vi.fn(),
    onTotalDiscount: vi.fn(),
    onClearDiscounts: vi.fn(),
    onClearCart: vi.fn(),
    onAddToLayaway: vi.fn(),
    onRetrieveLayaway: vi.fn(),
    onSelectCustomer: vi.fn(),
    onClearCustomer: vi.fn(),
    onStartNew: vi.fn(),
    onCheckout: vi.fn(),
  })

  it('isolates the names the service gave, so a direction override cannot turn the prices around them', () => {
    const name = 'Rice \u202E5kg'
    const customer = 'Ada \u202EObi'
    show(
      <>
        <ProductGrid products={[product({ id: 'p1', name, price: 100 })]} {...{ onAdd: vi.fn(), quantityInCart: () => 0, onUpdateQuantity: vi.fn(), maxQuantity: () => 10, onOpenKeypad: vi.fn(), showSalesQuantity: true }} />
        <CartPanel {...handlers()} lines={[lineFromProduct(product({ id: 'p1', name, price: 100 }), 1)]} total={100} customer={{ id: 7, name: customer }} />
      </>,
    )
    expect(screen.getAllByText(name).map((element) => element.tagName)).toEqual(['BDI', 'BDI'])
    expect(screen.getByText(customer).tagName).toBe('BDI')
  })

  it('lists a long cart as one list, every line in its order', () => {
    const lines = Array.from({ length: 60 }, (_, index) => lineFromProduct(product({ id: `p${String(index + 1)}`, name: `Item ${String(index + 1)}`, price: 100 }), 1))
    show(<CartPanel {...handlers()} lines={lines} total={6000} />)
    const shown = within(screen.getByRole('list', { name: 'Cart lines' })).getAllByRole('listitem')
    expect(shown.map((line) => within(line).getByText(/^Item \d+$/).textContent)).toEqual(lines.map((line) => line.name))
  })

  it('an empty cart asks for products and cannot check out', () => {
    show(<CartPanel lines={[]} total={0} {...handlers()} />)
    expect(screen.getByText('Your cart is empty')).toBeTruthy()
    expect(screen.getByText('Add products to get started')).toBeTruthy()
    expect(screen.getByRole<HTMLButtonElement>('button', { name: /^Checkout · / }).disabled).toBe(true)
    expect(screen.getByRole('button', { name: 'Select customer' })).toBeTruthy()
  })

  it('shows lines with their notes, the customer badges, the recalled document and the checkout total', () => {
    const props = handlers()
    const bulk = { ...rice, effectivePrice: 90, bulkPurchaseSavings: 20, discountAmount: 10 }
    show(
      <CartPanel
        {...props}
        lines={[bulk]}
        total={170}
        nextTier={() => ({ quantityNeeded: 3, price: 80, minimumQuantity: 5, savings: 50 })}
        customer={{ id: 7, name: 'Ada', isTaxExempt: true, isHotelGuest: true, roomId: 12, hasUnlimitedCredit: true, balance: -500 }}
        recalled={{ invoiceId: 3, invoiceNo: 'PS0003', profileId: 0, typeId: 1 }}
      />,
    )
    expect(screen.getByRole('img', { name: 'Watchlist item — authorization required' })).toBeTruthy()
    expect(screen.getByText(/^Bulk Price Applied - Save .*20\.00$/)).toBeTruthy()
    expect(screen.getByText(/^Add 3 more for .*80\.00 each$/)).toBeTruthy()
    for (const badge of ['Tax Exempt', 'Room 12', 'Unlimited Credit', 'Completing', 'Pre-Sale']) expect(screen.getByText(badge)).toBeTruthy()
    expect(screen.getByRole('button', { name: /^Checkout · .*170\.00$/ })).toBeTruthy()
    fireEvent.click(screen.getByTitle('Stop editing and save this cart as new'))
    expect(props.onStartNew).toHaveBeenCalled()
    press(/^Checkout/)
    expect(props.onCheckout).toHaveBeenCalled()
  })

  it('the line menu gives a discount through the keypad, and the quantity keypad sets the quantity', () => {
    const props = handlers()
    show(<CartPanel {...props} lines={[rice]} total={200} />)
    openMenu('Item options')
    fireEvent.click(screen.getByRole('menuitem', { name: 'Add Discount' }))
    keys('50')
    press('Apply Discount')
    expect(props.onLineDiscount).toHaveBeenCalledWith(rice, 100)
    press(readAs('Edit quantity of Rice'))
    press('C')
    keys('7')
    press('Confirm')
    expect(props.onSetQuantity).toHaveBeenCalledWith(rice, 7)
  })

  it('the cart menu spreads a total discount and offers the whole-cart entries', () => {
    const props = handlers()
    show(<CartPanel {...props} lines={[rice]} total={200} />)
    openMenu('Cart options')
    const entries = screen.getAllByRole('menuitem').map((item) => item.textContent)
    expect(entries).toEqual(['Total Discount', 'Clear All Discounts', 'Clear Cart', 'Add to Layaway', 'Retrieve Layaway'])
    fireEvent.click(screen.getByRole('menuitem', { name: 'Total Discount' }))
    press('Amount')
    keys('30')
    press('Apply Discount')
    expect(props.onTotalDiscount).toHaveBeenCalledWith(30)
  })

  it('without the rights the line menu offers only removal', () => {
    show(<CartPanel {...handlers()} canAdjustPrice={false} canDiscount={false} lines={[rice]} total={200} />)
    openMenu('Item options')
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual(['Remove item'])
  })
})

describe('customer picker', () => {
  const customers = [
    { id: 1, name: 'Ada Obi', code: 'C001', mobileNo: '0801' },
    { id: 2, name: 'Bola Ade', code: 'C002', mobileNo: '0802', isTaxExempt: true },
  ]

  it('searches 250 ms after typing and selects', async () => {
    const onSelect = vi.fn()
    show(<CustomerPicker open onClose={() => undefined} onSelect={onSelect} loadCustomers={() => Promise.resolve(customers)} createCustomer={vi.fn()} />)
    await screen.findByText('Ada Obi')
    vi.useFakeTimers()
    fireEvent.change(screen.getByPlaceholderText('Search by name, code, or phone...'), { target: { value: '0802' } })
    expect(screen.queryByText('Ada Obi')).toBeTruthy()
    act(() => { vi.advanceTimersByTime(250) })
    expect(screen.queryByText('Ada Obi')).toBeNull()
    fireEvent.change(screen.getByPlaceholderText('Search by name, code, or phone...'), { target: { value: 'nobody' } })
    act(() => { vi.advanceTimersByTime(250) })
    expect(screen.getByText('No customers found')).toBeTruthy()
    expect(screen.getByText('Try adjusting your search terms or create a new customer')).toBeTruthy()
    vi.useRealTimers()
  })

  it('creates a customer after the form rules pass and selects them', async () => {
    const onSelect = vi.fn()
    const created = { id: 9, name: 'Chi Eze' }
    const createCustomer = vi.fn().mockResolvedValue({ success: true, data: created })
    show(<CustomerPicker open onClose={() => undefined} onSelect={onSelect} loadCustomers={() => Promise.resolve([])} createCustomer={createCustomer} />)
    await screen.findByText('No customers available')
    press('Create New Customer')
    press('Create Customer')
    expect(screen.getByText('First name is required')).toBeTruthy()
    expect(createCustomer).not.toHaveBeenCalled()
    fireEvent.change(screen.getByLabelText(/^First Name/), { target: { value: 'Chi' } })
    fireEvent.change(screen.getByLabelText(/^Address/), { target: { value: '2 Broad St' } })
    fireEvent.change(screen.getByLabelText(/^Phone Number/), { target: { value: '0803' } })
    press('Create Customer')
    await waitFor(() => { expect(onSelect).toHaveBeenCalledWith(created) })
    expect(createCustomer).toHaveBeenCalledWith(expect.objectContaining({ firstName: 'Chi', address: '2 Broad St', mobileNo: '0803' }))
    expect(createCustomer.mock.lastCall?.[0]).toHaveProperty('code', expect.stringMatching(/^\d{15}$/))
  })

  it('shows the service’s refusal', async () => {
    const createCustomer = vi.fn().mockResolvedValue({ success: false })
    show(<CustomerPicker open onClose={() => undefined} onSelect={vi.fn()} loadCustomers={() => Promise.resolve([])} createCustomer={createCustomer} />)
    press('Create New Customer')
    fireEvent.change(screen.getByLabelText(/^First Name/), { target: { value: 'Chi' } })
    fireEvent.change(screen.getByLabelText(/^Address/), { target: { value: '2 Broad St' } })
    fireEvent.change(screen.getByLabelText(/^Phone Number/), { target: { value: '0803' } })
    press('Create Customer')
    expect((await screen.findByText('Failed to create customer')).textContent).toBe('Failed to create customer')
  })
})

describe('store picker', () => {
  const outlet = { id: 1, names: ['Ikeja'] }

  it('with no store of this outlet offers every sellable store and confirms the chosen one', async () => {
    const onSelect = vi.fn()
    show(<StoreSelectorModal open onClose={() => undefined} onSelect={onSelect} current={null} outlet={outlet} isAdmin={false} />)
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(screen.getByText('Choose a store to start selling')).toBeTruthy()
    await screen.findByRole('radio', { name: 'Main Store' })
    expect(screen.getAllByRole('radio').map((radio) => radio.textContent)).toEqual(['Main Store', 'Front Shop'])
    press('Confirm Selection')
    expect(screen.getByText('Please select a store')).toBeTruthy()
    fireEvent.click(screen.getByRole('radio', { name: 'Front Shop' }))
    press('Confirm Selection')
    expect(onSelect).toHaveBeenCalledWith(expect.objectContaining({ id: 2 }))
  })

  it('switching away from a set store asks for approval unless an administrator switches', async () => {
    const onSelect = vi.fn()
    const { unmount } = show(<StoreSelectorModal open onClose={() => undefined} onSelect={onSelect} current={{ id: 1 }} outlet={outlet} isAdmin={false} />)
    fireEvent.click(await screen.findByRole('radio', { name: 'Front Shop' }))
    press('Confirm Selection')
    expect(await screen.findByText('Approval Required')).toBeTruthy()
    expect(onSelect).not.toHaveBeenCalled()
    unmount()
    show(<StoreSelectorModal open onClose={() => undefined} onSelect={onSelect} current={{ id: 1 }} outlet={outlet} isAdmin />)
    fireEvent.click(await screen.findByRole('radio', { name: 'Front Shop' }))
    press('Confirm Selection')
    expect(onSelect).toHaveBeenCalledWith(expect.objectContaining({ id: 2 }))
  })
})

describe('price-profile switch', () => {
  const retail = { id: 0, description: 'Retail' }

  it('lists the fixed choices and the service’s profiles, and confirms before repricing a cart', async () => {
    const onApply = vi.fn()
    show(<PriceProfileSwitch open onClose={() => undefined} current={retail} allowWholesale={false} cartHasLines mayApplyFreely onApply={onApply} />)
    await screen.findByRole('radio', { name: 'Staff' })
    expect(screen.getAllByRole('radio').map((radio) => radio.textContent)).toEqual(['Use outlet default', 'Retail', 'Wholesale', 'Staff'])
    fireEvent.click(screen.getByRole('radio', { name: 'Staff' }))
    press('Apply Profile')
    expect(screen.getByText('Switching price profile will update all cart item prices. Do you want to continue?')).toBeTruthy()
    press('Continue')
    expect(onApply).toHaveBeenCalledWith({ id: 2, description: 'Staff' })
  })

  it('needs an approval when the outlet asks for one', async () => {
    const onApply = vi.fn()
    show(<PriceProfileSwitch open onClose={() => undefined} current={retail} allowWholesale cartHasLines={false} mayApplyFreely={false} onApply={onApply} />)
    fireEvent.click(await screen.findByRole('radio', { name: 'Staff' }))
    press('Apply Profile')
    expect(await screen.findByText('Approval Required')).toBeTruthy()
    expect(onApply).not.toHaveBeenCalled()
  })
})

describe('combo builder', () => {
  const rice = product({ id: 'p1', name: 'Rice', price: 100, costPrice: 80 })
  const beans = product({ id: 'p2', name: 'Beans', price: 50, costPrice: 40 })

  it('prices the combo, limits quantities to what may still be added and asks for a description', () => {
    const onSubmit = vi.fn()
    show(<ComboBuilder open onClose={() => undefined} products={[rice, beans]} remaining={(item) => (item.id === 'p1' ? 2 : 5)} onSubmit={onSubmit} />)
    expect(screen.getByText('Min. Selling Price (per unit):').nextElementSibling?.textContent).toMatch(/150\.00/)
    expect(screen.getByText('Total Cost (per unit):').nextElementSibling?.textContent).toMatch(/120\.00/)
    press(readAs('Increase Rice'))
    expect(screen.getByRole('button', { name: readAs('Edit quantity of Rice') }).textContent).toBe('2')
    expect(screen.getByRole<HTMLButtonElement>('button', { name: readAs('Increase Rice') }).disabled).toBe(true)
    press('Submit')
    expect(screen.getByText('Please enter a combo description')).toBeTruthy()
    fireEvent.change(screen.getByPlaceholderText('e.g., Family Meal Pack, Starter Bundle'), { target: { value: 'Pack' } })
    press('Submit')
    expect(onSubmit).toHaveBeenCalledWith({ description: 'Pack', comboQuantity: 1, comboPrice: 250, items: [{ product: rice, quantity: 2 }, { product: beans, quantity: 1 }] })
  })

  it('a price below the total cost needs a confirmation', () => {
    const onSubmit = vi.fn()
    show(<ComboBuilder open onClose={() => undefined} products={[rice, beans]} remaining={() => 5} onSubmit={onSubmit} />)
    fireEvent.change(screen.getByPlaceholderText('e.g., Family Meal Pack, Starter Bundle'), { target: { value: 'Cheap' } })
    fireEvent.change(screen.getByLabelText('Your Price (per unit):'), { target: { value: '100' } })
    press('Submit')
    expect(screen.getAllByText('Warning: Combo price (₦100.00) is below total cost (₦120.00). Continue?').length).toBeGreaterThan(0)
    expect(onSubmit).not.toHaveBeenCalled()
    press('Continue')
    expect(onSubmit).toHaveBeenCalledWith(expect.objectContaining({ comboPrice: 100 }))
  })
})

describe('price levels of a product', () => {
  const rice = product({ id: 'p1', name: 'Rice', price: 100 })

  it('keeps a right-to-left override in the product, a level or a store to that text alone', () => {
    const hostile = (text: string) => `${Override}${text}\u202A\u2067`
    const named = product({ id: 'p1', name: hostile('Rice'), price: 100 })
    const tiers = [{ minimumQuantity: 6, maximumQuantity: null, price: 90, description: hostile('Half dozen') }]
    const { baseElement } = show(<PriceLevelDialog open onClose={() => undefined} product={named} tiers={tiers} distribution={[{ store: hostile('Main Store'), quantity: 7 }]} onUseQuantity={() => undefined} />)
    const heading = screen.getByRole('heading', { name: `Price levels — ${hostile('Rice')}` })
    expect([...heading.childNodes].map((node) => [node.nodeName, node.textContent])).toEqual([['#text', 'Price levels — '], ['BDI', hostile('Rice')]])
    const tier = within(screen.getByRole('list', { name: 'Price levels' })).getByRole('listitem')
    expect(tier.querySelector('strong > bdi')?.textContent).toBe(hostile('Half dozen'))
    expect(tier.querySelector('strong')?.nextElementSibling?.textContent).toBe(' · from 6 at ₦90.00 each')
    expect(unisolatedTexts(baseElement)).toEqual([])
  })

  it('uses a number of a tier’s minimum quantity', () => {
    const onUseQuantity = vi.fn()
    const tiers = [{ minimumQuantity: 6, maximumQuantity: null, price: 90, description: 'Half dozen' }]
    show(<PriceLevelDialog open onClose={() => undefined} product={rice} tiers={tiers} distribution={[{ store: 'Main Store', quantity: 7 }]} onUseQuantity={onUseQuantity} />)
    expect(screen.getByRole('heading', { name: 'Price levels — Rice' })).toBeTruthy()
    press(readAs('Increase Half dozen'))
    press('Use quantity')
    expect(onUseQuantity).toHaveBeenCalledWith(12)
  })

  it('says when there are no levels and no stock distribution', () => {
    show(<PriceLevelDialog open onClose={() => undefined} product={rice} tiers={[]} distribution={null} onUseQuantity={vi.fn()} />)
    expect(screen.getByText('No quantity price levels are registered for this product.')).toBeTruthy()
    expect(screen.getByText('Stock distribution unavailable.')).toBeTruthy()
  })
})

describe('create-customer form limits', () => {
  it.each([
    ['Credit Limit', '-', 'Credit limit must be zero or positive'],
    ['Days Limit', '1e', 'Days limit must be zero or positive'],
  ])('%s of %j is refused in the form, not sent as 0', async (label, typed, text) => {
    const createCustomer = vi.fn()
    show(<CustomerFormDialog open onClose={() => undefined} createCustomer={createCustomer} onCreated={() => undefined} />)
    for (const [name, value] of [['First Name', 'Ada'], ['Address', '1 Marina'], ['Phone Number', '0801'], [label, typed]])
      fireEvent.change(screen.getByLabelText(new RegExp(`^${name}`)), { target: { value } })
    fireEvent.click(screen.getByRole('button', { name: 'Create Customer' }))
    expect(await screen.findByText(text)).toBeTruthy()
    expect(createCustomer).not.toHaveBeenCalled()
  })
})
