import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { envelope } from '../../../test/fakeRoute.ts'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { startPurchaseDraft } from '../drafts/purchaseDraft.ts'
import { SetupStep } from './SetupStep.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

describe("a purchase's supplier", () => {
  it('is found by typing its name', async () => {
    service.use(
      fakeRoutes(
        [
          { method: 'GET', path: '/supplies/suppliers', answer: () => envelope([{ id: 1, fullName: 'Bayo Stores' }, { id: 2, fullName: 'Chika Foods' }, { id: 3, fullName: 'Bayelsa Dairy' }]) },
          { method: 'GET', path: '/stores', answer: () => envelope([{ id: 1, description: 'Main Store' }]) },
        ],
        {},
      ),
    )
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <SetupStep draft={startPurchaseDraft()} locked={false} change={() => undefined} onContinue={() => undefined} savePending={() => undefined} saving={false} holdsWork={false} />
      </QueryClientProvider>,
    )
    const supplier = screen.getByLabelText('Supplier')
    await within(supplier).findByRole('option', { name: 'Chika Foods' })
    fireEvent.change(screen.getByLabelText('Search supplier'), { target: { value: 'bay' } })
    expect(within(supplier).getAllByRole('option').map((option) => option.textContent)).toEqual(['-- Select Supplier --', 'Bayo Stores', 'Bayelsa Dairy'])
  })
})
