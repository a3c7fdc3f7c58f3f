import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom'
import { ToastList } from '../../../test/ToastList.tsx'
import type { CartCustomer } from '../cart/index.ts'
import { depositCustomers } from './depositCustomers.ts'
import { SalesMenu } from './SalesMenu.tsx'

function Where() {
  return <p data-testid="where">{useLocation().pathname}</p>
}

function ReprintStandIn({ onClose }: { onClose: () => void }) {
  return (
    <div role="dialog" aria-label="Reprint stand-in">
      <button type="button" onClick={onClose}>
        Close reprint
      </button>
    </div>
  )
}

interface Options {
  mayOpenRefunds?: boolean
  showPriceProfileSelector?: boolean
  loadCustomers?: () => Promise<CartCustomer[]>
  reloadCatalogue?: () => Promise<void>
}

function showMenu({ mayOpenRefunds = true, showPriceProfileSelector = true, loadCustomers = () => Promise.resolve([]), reloadCatalogue = () => Promise.resolve() }: Options = {}) {
  const ownAction = vi.fn()
  render(
    <MemoryRouter initialEntries={['/sales/sales/index']}>
      <Routes>
        <Route
          path="*"
          element={
            <>
              <SalesMenu
                showPriceProfileSelector={showPriceProfileSelector}
                actions={{ selectCustomer: ownAction, switchPriceProfile: ownAction, switchStore: ownAction, enterPresaleCode: ownAction, selectInvoice: ownAction }}
                mayOpenRefunds={mayOpenRefunds}
                loadCustomers={loadCustomers}
                reloadCatalogue={reloadCatalogue}
                tools={{ ReprintReceipt: ReprintStandIn }}
              />
              <Where />
            </>
          }
        />
      </Routes>
      <ToastList />
    </MemoryRouter>,
  )
  return { ownAction }
}

const openMenu = (): void => {
  fireEvent.keyDown(screen.getByRole('button', { name: 'Sales menu' }), { key: 'Enter' })
}
const entryNames = (): string[] => screen.getAllByRole('menuitem').map((item) => item.textContent)
const choose = (name: string): void => {
  openMenu()
  fireEvent.click(screen.getByRole('menuitem', { name }))
}
const toasts = (): string[] => Array.from(screen.getByRole('list', { name: 'toasts' }).children, (item) => item.textContent)
// The toasts of earlier cases may still be up: only the new ones count.
const toastsAfter = (action: () => void): (() => string[]) => {
  const before = toasts().length
  action()
  return () => toasts().slice(before)
}

describe('the sales menu', () => {
  it.each([
    {
      profile: true,
      entries: ['Select Customer', 'Switch Price Profile', 'Switch Store', 'Sales Refund', 'Enter Presale Code (F9)', 'Select Invoice', 'Reprint Receipt', 'Customer Deposit', 'Refresh', 'Receive Stocks', 'Evacuate Cash'],
    },
    {
      profile: false,
      entries: ['Select Customer', 'Switch Store', 'Sales Refund', 'Enter Presale Code (F9)', 'Select Invoice', 'Reprint Receipt', 'Customer Deposit', 'Refresh', 'Receive Stocks', 'Evacuate Cash'],
    },
  ])('with the profile selector $profile lists its entries in order', ({ profile, entries }) => {
    showMenu({ showPriceProfileSelector: profile })
    openMenu()
    expect(entryNames()).toEqual(entries)
  })

  it.each([
    { entry: 'Sales Refund', path: '/sales/sales/refund' },
    { entry: 'Evacuate Cash', path: '/operations/accounts/cashevacuation' },
    { entry: 'Receive Stocks', path: '/operations/sales/receivestocks' },
  ])('$entry opens $path', ({ entry, path }) => {
    showMenu()
    choose(entry)
    expect(screen.getByTestId('where').textContent).toBe(path)
  })

  it('shows Sales Refund to a user without the refund screen but does not open it', () => {
    showMenu({ mayOpenRefunds: false })
    openMenu()
    const refund = screen.getByRole('menuitem', { name: 'Sales Refund' })
    expect(refund.getAttribute('aria-disabled')).toBe('true')
    expect(refund.title).toBe('You do not have access to Sales Refund.')
    fireEvent.click(refund)
    expect(screen.getByTestId('where').textContent).toBe('/sales/sales/index')
  })

  it('leaves the till its own entries', () => {
    const { ownAction } = showMenu()
    choose('Select Customer')
    expect(ownAction).toHaveBeenCalledTimes(1)
  })

  it('Reprint Receipt opens the reprint handed in, over the till', () => {
    showMenu()
    choose('Reprint Receipt')
    fireEvent.click(screen.getByRole('button', { name: 'Close reprint' }))
    expect(screen.queryByRole('dialog', { name: 'Reprint stand-in' })).toBeNull()
    expect(screen.getByTestId('where').textContent).toBe('/sales/sales/index')
  })

  it('Customer Deposit says so when the customers cannot be loaded, and opens no dialog', async () => {
    showMenu({ loadCustomers: () => Promise.reject(new Error('offline')) })
    const shown = toastsAfter(() => {
      choose('Customer Deposit')
    })
    await waitFor(() => {
      expect(shown()).toEqual(['Failed to load customers for deposit.'])
    })
    expect(screen.queryByRole('dialog')).toBeNull()
  })

  it.each([
    { outcome: 'arrives', reload: () => Promise.resolve(), shown: ['Refreshing products from server...'] },
    {
      outcome: 'fails',
      reload: () => Promise.reject(Object.assign(new Error('Failed to fetch'), { kind: 'network', status: 0 })),
      shown: ['Refreshing products from server...', 'Products could not be refreshed.'],
    },
  ])('Refresh reloads the catalogue and says so when the download $outcome', async ({ reload, shown }) => {
    const reloadCatalogue = vi.fn(reload)
    showMenu({ reloadCatalogue })
    const added = toastsAfter(() => {
      choose('Refresh')
    })
    await waitFor(() => {
      expect(added()).toEqual(shown)
    })
    expect(reloadCatalogue).toHaveBeenCalledTimes(1)
  })
})

describe('customers a deposit can be taken from', () => {
  it.each([
    { customer: { id: '0', name: 'CASH CUSTOMER' }, listed: [] },
    { customer: { id: 0, name: 'CASH CUSTOMER' }, listed: [] },
    { customer: { id: '25', name: 'Amaka Obi', mobileNo: '0803', balance: -150 }, listed: [{ transactorId: 25, fullName: 'Amaka Obi', mobileNo: '0803', balance: -150 }] },
    { customer: { id: 31, name: 'Bola' }, listed: [{ transactorId: 31, fullName: 'Bola', mobileNo: '', balance: 0 }] },
    { customer: { id: 'guest-7', name: 'Not an account' }, listed: [] },
  ])('$customer.id → $listed', ({ customer, listed }) => {
    expect(depositCustomers([customer])).toEqual(listed)
  })
})
