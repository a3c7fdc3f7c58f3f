import { http, HttpResponse, type HttpHandler } from 'msw'
import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { BrandImagesCard } from './BrandImagesCard.tsx'
import { BrandDefaultImage, BrandDefaultImageMap } from './brandRecords.ts'
import { catalogueData, catalogueRoutes } from './fakeRoutes.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// The Tee shirt brand (7) with an image on each variant; the small one is its default.
function show(...overrides: HttpHandler[]) {
  const data = catalogueData()
  data.images.images.push(
    { id: 31, productId: 105, imageId: 41, originalFileName: 'tee-s.png', isDefault: true, cloudPath: 'images/tee-s.png' },
    { id: 32, productId: 106, imageId: 42, originalFileName: 'tee-m.png', isDefault: true, cloudPath: 'images/tee-m.png' },
  )
  const brand = data.brands.find((entry) => entry.id === 7)
  if (brand) brand.defaultImageId = 31
  service.use(...overrides, fakeRoutes(catalogueRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <BrandImagesCard brandId={7} />
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

const imageOf = async (code: string) => screen.findByRole('listitem', { name: readAs(`Image of ${code}`) })

describe('the brand default image readers', () => {
  it.each([
    [31, 31],
    ['31', 31],
    [{ productImageId: 31 }, 31],
    [{ ProductImageId: 32 }, 32],
    [null, null],
    [{ success: true, data: null }, null],
    [0, null],
  ])('reads %o as the default %s', (wire, id) => {
    expect(BrandDefaultImage.parse(wire)).toBe(id)
  })

  it('keeps only the brands that have an address', () => {
    expect([...BrandDefaultImageMap.parse({ 7: '/images/tee-s.png', 8: '', 9: null, message: 'OK' })]).toEqual([[7, '/images/tee-s.png']])
    expect(BrandDefaultImageMap.parse({}).size).toBe(0)
  })
})

describe('the brand images', { timeout: 20_000 }, () => {
  it('makes another image the brand default', async () => {
    const data = show()
    expect(within(await imageOf('TEE-S')).getByText('Brand default image')).toBeTruthy()
    fireEvent.click(within(await imageOf('TEE-M')).getByRole('button', { name: 'Set as brand default' }))
    await waitFor(() => { expect(within(screen.getByRole('listitem', { name: readAs('Image of TEE-M') })).queryByText('Brand default image')).not.toBeNull() })
    expect(within(screen.getByRole('listitem', { name: readAs('Image of TEE-S') })).getByRole('button', { name: 'Set as brand default' })).toBeTruthy()
    expect(data.writes.filter((write) => write.path === '/brands/7/default-image').map((write) => write.body)).toEqual([{ productImageId: 32 }])
  })

  it('keeps the brand default and removes another image after asking', async () => {
    const data = show()
    fireEvent.click(within(await imageOf('TEE-S')).getByRole('button', { name: 'Remove' }))
    expect(await screen.findByText('This is the brand default image. Set another image as the brand default before deleting this one.')).toBeTruthy()
    expect(screen.queryByRole('alertdialog')).toBeNull()
    fireEvent.click(within(await imageOf('TEE-M')).getByRole('button', { name: 'Remove' }))
    const ask = await screen.findByRole('alertdialog')
    expect(within(ask).getByText('Remove this image?')).toBeTruthy()
    fireEvent.click(within(ask).getByRole('button', { name: 'Remove' }))
    await waitFor(() => { expect(screen.queryByRole('listitem', { name: readAs('Image of TEE-M') })).toBeNull() })
    expect(screen.getByText('Brand Images (1)')).toBeTruthy()
    expect(data.images.images.map((image) => image.id)).not.toContain(32)
    expect(data.images.images.map((image) => image.id)).toContain(31)
  })

  it('removes nothing while the brand default is unknown', async () => {
    show(http.get(at('/brands/7/default-image'), () => HttpResponse.json({ status: 503, title: 'Service unavailable' }, { status: 503 })))
    const medium = await imageOf('TEE-M')
    expect(await screen.findByText('An error occurred. Please try again.')).toBeTruthy()
    expect(screen.queryByText('Service unavailable')).toBeNull()
    expect(within(medium).getByRole<HTMLButtonElement>('button', { name: 'Remove' }).disabled).toBe(true)
    expect(within(medium).getByRole<HTMLButtonElement>('button', { name: 'Set as brand default' }).disabled).toBe(true)
  })

  it('keeps the question open with the fallback text when the removal is lost', async () => {
    const data = show()
    service.use(http.delete(at('/products/106/images/32'), () => HttpResponse.error()))
    fireEvent.click(within(await imageOf('TEE-M')).getByRole('button', { name: 'Remove' }))
    const ask = await screen.findByRole('alertdialog')
    fireEvent.click(within(ask).getByRole('button', { name: 'Remove' }))
    expect(await within(ask).findByText('Failed to remove image')).toBeTruthy()
    expect(data.images.images.map((image) => image.id)).toContain(32)
  })
})
