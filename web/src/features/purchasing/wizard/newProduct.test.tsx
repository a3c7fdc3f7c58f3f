import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { AuthContext, type AuthContextValue } from '../../../platform/auth/useAuth.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { startPurchaseDraft } from '../drafts/purchaseDraft.ts'
import { purchasingData, purchasingRoutes, type PurchasingData } from '../fakeRoutes.ts'
import { ItemsStep } from './ItemsStep.tsx'
import type { ProductEditor } from './productEditor.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// A stand-in for the catalogue's form: its save adds the product to the
// service's list, as the real create does, and names it by its code.
const editorOver = (data: PurchasingData, code = 'RICE5'): ProductEditor => ({
  NewProduct: function FakeProductForm({ onSaved, onClose }) {
    const save = () => {
      data.wizard.productRows.push([105, code, 'Rice 5kg', 'bag', false, 4000, 0, 5000, 0, 0, 0, 0, 0])
      onSaved(code)
      onClose()
    }
    return (
      <section aria-label="Fake product form">
        <button type="button" onClick={save}>Save fake</button>
        <button type="button" onClick={onClose}>Cancel fake</button>
      </section>
    )
  },
})

const buyer = { user: { id: 4, username: 'ada' }, hasRole: () => false } as unknown as AuthContextValue

function show() {
  const data = purchasingData()
  service.use(fakeRoutes(purchasingRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <AuthContext.Provider value={buyer}>
        <ItemsStep
          draft={{ ...startPurchaseDraft(), selectedStore: { id: 1, name: 'Main Store' }, supplierId: 1, supplierName: 'Acme Ltd' }}
          lines={[]}
          locked={false}
          canChangePrice={false}
          productEditor={editorOver(data)}
          setLines={() => undefined}
          savePending={() => undefined}
          saving={false}
          onBack={() => undefined}
          onProceed={() => undefined}
        />
      </AuthContext.Provider>
    </QueryClientProvider>,
  )
}

describe('New Product on the Items step', { timeout: 20_000 }, () => {
  it("fetches the product list again after a save and opens the saved product's line editor", async () => {
    show()
    await screen.findByText('Milk 1L')
    expect(screen.queryByText('Rice 5kg')).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'New Product' }))
    expect(screen.getByRole('region', { name: 'Fake product form' })).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'New Product' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Save fake' }))
    await screen.findByRole('dialog', { name: 'Add: Rice 5kg' })
    // The list behind the open editor holds the new product.
    expect(screen.getByRole('button', { name: 'Select Rice 5kg', hidden: true })).toBeTruthy()
    expect(screen.queryByRole('region', { name: 'Fake product form' })).toBeNull()
  })

  it('comes back to the list as it was when the form is cancelled', async () => {
    show()
    fireEvent.change(await screen.findByLabelText('Search products'), { target: { value: 'bread' } })
    fireEvent.click(screen.getByRole('button', { name: 'New Product' }))
    fireEvent.click(screen.getByRole('button', { name: 'Cancel fake' }))
    expect(screen.getByLabelText<HTMLInputElement>('Search products').value).toBe('bread')
    expect(screen.queryByRole('dialog')).toBeNull()
  })
})
