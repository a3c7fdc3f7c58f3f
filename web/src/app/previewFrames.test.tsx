import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import type { ReactElement } from 'react'
import { accountsData, accountsRoutes } from '../features/accounts/fakeRoutes.ts'
import { catalogueData, catalogueRoutes } from '../features/catalogue/fakeRoutes.ts'
import { PrintLabelsDialog } from '../features/catalogue/labels/PrintLabelsDialog.tsx'
import { BusinessContext } from '../platform/api/requestIdentity.ts'
import { SettingsContext, type SettingsContextValue } from '../platform/settings/useSettings.ts'
import { MoneyDialog } from '../shared/transactorAccounts/MoneyDialog.tsx'
import { fakeRoutes, service, serveFakeService } from '../test/service.ts'

serveFakeService()

const settings = { apiSettings: { config: {} }, config: {}, settings: {}, formatCurrency: (amount: number) => `₦${amount.toFixed(2)}` } as unknown as SettingsContextValue

function show(element: ReactElement) {
  BusinessContext.setCurrentTenant('acme')
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <SettingsContext.Provider value={settings}>{element}</SettingsContext.Provider>
    </QueryClientProvider>,
  )
}

// A print document shown in the page runs with an opaque origin: it reaches
// neither the page, nor its storage, nor the host bridge.
const expectSandboxed = (frame: HTMLElement) => {
  expect(frame.tagName).toBe('IFRAME')
  expect(frame.getAttribute('sandbox')).toBe('allow-scripts')
}

describe('preview frames', () => {
  it('the label preview is sandboxed', async () => {
    service.use(fakeRoutes(catalogueRoutes, catalogueData()))
    show(<PrintLabelsDialog isOpen onClose={() => undefined} products={[{ id: 101, description: 'Rice 5kg', code: 'RICE5', price: 1200 }]} />)
    expectSandboxed(await screen.findByTitle('Label preview'))
  })

  it('the deposit receipt preview is sandboxed', async () => {
    service.use(fakeRoutes(accountsRoutes, accountsData()))
    show(<MoneyDialog mode="CustomerDeposit" transactors={[{ transactorId: 18, fullName: 'Ada Obi', mobileNo: '0801', balance: 0 }]} onClose={() => undefined} />)
    fireEvent.change(screen.getByLabelText('Amount'), { target: { value: '250' } })
    fireEvent.change(screen.getByLabelText('Receipt'), { target: { value: 'preview' } })
    fireEvent.click(screen.getByRole('button', { name: 'Post Customer Deposit' }))
    expectSandboxed(await screen.findByTitle('Receipt preview', undefined, { timeout: 8_000 }))
  })
})
