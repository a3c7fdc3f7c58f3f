import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { AuthContext, type AuthContextValue } from '../../../platform/auth/useAuth.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { startPurchaseDraft } from '../drafts/purchaseDraft.ts'
import { purchasingData, purchasingRoutes, type PurchasingData } from '../fakeRoutes.ts'
import { ItemsStep } from './ItemsStep.tsx'
import type { ProductEditor } from './productEditor.ts'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// A stand-in for the catalogue's form: its save adds the product to the
// service's list, as the real create does, and names it by its code.
const editorOver = (data: PurchasingData, code = 'RICE5'): ProductEditor => ({
  NewProduct: function FakeProductForm({ onSaved, onClose }) {
    const save = () => {
      data.wizard.products.push({ ProductId: 105, Code: code, Description: 'Rice 5kg', Unit: 'bag', AllowFractions: false, Cost: 4000, Markup: 0, Price: 5000, ReorderLevel: 0 })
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
  // Renames the product in the service's list, as the real update does.
  EditProduct: function FakeEditForm({ id, onSaved, onClose }) {
    const save = () => {
      const product = data.wizard.products.find((entry) => entry.ProductId === id)
      if (product) product.Description = 'Milk 1L (carton)'
      onSaved(String(product?.Code))
      onClose()
    }
    return (
      <section aria-label={`Fake edit form ${String(id)}`}>
        <button type="button" onClick={save}>Save edit</button>
        <button type="button" onClick={onClose}>Cancel edit</button>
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
    expect(screen.getByRole('button', { name: readAs('Select Rice 5kg'), hidden: true })).toBeTruthy()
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

describe('Edit Product from a line editor', { timeout: 20_000 }, () => {
  const openEdit = async () => {
    show()
    fireEvent.click(await screen.findByRole('button', { name: readAs('Select Milk 1L') }))
    const editor = await screen.findByRole('dialog', { name: 'Add: Milk 1L' })
    fireEvent.click(within(editor).getByRole('button', { name: 'Edit Product' }))
    expect(screen.getByRole('region', { name: 'Fake edit form 101' })).toBeTruthy()
    expect(screen.queryByRole('dialog')).toBeNull()
  }

  it("fetches the product list again after a save and reopens the product's line editor", async () => {
    await openEdit()
    fireEvent.click(screen.getByRole('button', { name: 'Save edit' }))
    await screen.findByRole('dialog', { name: 'Add: Milk 1L (carton)' })
    expect(screen.getByRole('button', { name: readAs('Select Milk 1L (carton)'), hidden: true })).toBeTruthy()
    expect(screen.queryByRole('region', { name: 'Fake edit form 101' })).toBeNull()
    expect(screen.getAllByRole('dialog')).toHaveLength(1)
  })

  it('returns to the line editor when the form is cancelled', async () => {
    await openEdit()
    fireEvent.click(screen.getByRole('button', { name: 'Cancel edit' }))
    expect(screen.getByRole('dialog', { name: 'Add: Milk 1L' })).toBeTruthy()
    expect(screen.queryByRole('region', { name: 'Fake edit form 101' })).toBeNull()
  })
})
