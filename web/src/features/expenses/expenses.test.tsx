import { describe, expect, it } from 'vitest'
import { render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { MemoryRouter } from 'react-router-dom'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { CategoriesTab } from './CategoriesTab.tsx'
import { ExpenseService } from './expenseService.ts'
import { expenseData, expenseRoutes } from './fakeRoutes.ts'

serveFakeService()

const shown = (node: React.ReactNode) =>
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter>{node}</MemoryRouter>
    </QueryClientProvider>,
  )

describe('expense categories', () => {
  it('lists the categories with their type and naira amounts', async () => {
    service.use(fakeRoutes(expenseRoutes, expenseData()))
    await expect(ExpenseService.getCategories()).resolves.toHaveLength(3)
    shown(<CategoriesTab />)
    expect(await screen.findByText('Office rent')).toBeTruthy()
    expect(screen.getByText('Prepaid')).toBeTruthy()
    expect(screen.getByText('₦45,000.00')).toBeTruthy()
  })
})
