import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { describe, expect, it } from 'vitest'
import { fakeRoutes, serveFakeService, service } from '../../test/service.ts'
import { BrandEditorDialog } from './BrandEditorDialog.tsx'
import { catalogueData, catalogueRoutes, type CatalogueData } from './fakeRoutes.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()

// The service answers through msw; a loaded machine can take more than a second.
const Patient = { timeout: 5_000 }

function openEditor(prepare: (variants: CatalogueData['products']) => void = () => undefined) {
  const data = catalogueData()
  const variants = data.products.filter((item) => item.brandId === 7)
  // Variant names that do not carry the brand's name: a rename proposes nothing.
  for (const item of variants) item.description = `Shirt ${item.code}`
  prepare(variants)
  service.use(fakeRoutes(catalogueRoutes, data))
  let closed = false
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <BrandEditorDialog id={7} onClose={() => { closed = true }} />
    </QueryClientProvider>,
  )
  return { data, closed: () => closed }
}

describe('the brand editor', () => {
  it('saves a rename at once when no product name would change, with no flags', async () => {
    const { data, closed } = openEditor()
    fireEvent.change(await screen.findByLabelText('Name', {}, Patient), { target: { value: 'Polo' } })
    fireEvent.click(screen.getByRole('button', { name: 'Save Changes' }))
    await waitFor(() => { expect(closed()).toBe(true) }, Patient)
    expect(screen.queryByText('Review Product Names')).toBeNull()
    const sent = data.writes.filter((write) => write.path === '/brands/7')
    expect(sent.map((write) => write.body)).toEqual([{ code: 'TEE', description: 'Polo', manufacturerId: 1, categoryId: 3 }])
  })

  it('starts a flag on only when every variant has it, and sends only a changed flag after asking', async () => {
    const { data } = openEditor((variants) => {
      for (const item of variants) item.online = true
      if (variants[0]) variants[0].taxable = true
    })
    const online = await screen.findByLabelText<HTMLInputElement>('Online', {}, Patient)
    expect(online.checked).toBe(true)
    expect(screen.getByLabelText<HTMLInputElement>('Taxable').checked).toBe(false)
    fireEvent.click(online)
    fireEvent.click(screen.getByRole('button', { name: 'Save Changes' }))
    await screen.findByText(readAs('This will update settings for 2 products under "Tee shirt". Continue?'), {}, Patient)
    fireEvent.click(screen.getByRole('button', { name: 'Continue' }))
    await waitFor(() => { expect(data.writes.filter((write) => write.path === '/brands/7')).toHaveLength(1) }, Patient)
    expect(data.writes.find((write) => write.path === '/brands/7')?.body).toEqual({ code: 'TEE', description: 'Tee shirt', manufacturerId: 1, categoryId: 3, online: false })
  })
})
