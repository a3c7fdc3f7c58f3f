import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { ToastList } from '../../../test/ToastList.tsx'
import { catalogueData, catalogueRoutes } from '../fakeRoutes.ts'
import { ImageManagerDialog } from './ImageManagerDialog.tsx'
import { ImageThumb } from './ImageThumb.tsx'
import { ProductImagesCard } from './ProductImagesCard.tsx'
import { imageAddress, ProductImage } from './productImages.ts'
import { readAs } from '../../../test/isolation.ts'

serveFakeService()
// Whole screens over the fake service: slow on a busy machine.
configure({ asyncUtilTimeout: 8_000 })

function show(element: React.ReactElement) {
  const data = catalogueData()
  service.use(fakeRoutes(catalogueRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      {element}
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

describe('image addresses', { timeout: 20_000 }, () => {
  it.each([
    [{ CloudUrl: 'https://cdn/a-small.jpg', ecommerceUrl: 'https://cdn/a-large.jpg' }, 'cloud', 'https://cdn/a-small.jpg'],
    [{ url: 'https://cdn/any.jpg', cloudPath: 'images/a.jpg' }, 'cloud', 'https://cdn/any.jpg'],
    [{ cloudPath: 'images/a.jpg' }, 'cloud', '/images/a.jpg'],
    [{ ecommercePath: '/shop/a.jpg' }, 'ecommerce', '/shop/a.jpg'],
    [{ cloudPath: 'images/a.jpg' }, 'ecommerce', null],
  ] as const)('%o gives the %s rendition %s', (wire, rendition, address) => {
    expect(imageAddress(ProductImage.parse(wire), rendition)).toBe(address)
  })

  it.each([
    { cloudUrl: 'https://cdn.example/a.jpg', shown: 'https://cdn.example/a.jpg' },
    { cloudUrl: 'javascript:alert(1)', shown: null },
    { cloudUrl: 'http://tracker.example/a.jpg', shown: null },
  ])('draws $cloudUrl as $shown', ({ cloudUrl, shown }) => {
    render(<ImageThumb image={ProductImage.parse({ cloudUrl, originalFileName: 'a.jpg' })} />)
    expect(screen.getByRole('img', { name: 'a.jpg' }).getAttribute('src')).toBe(shown)
  })

  it('reads an image as active and not default unless told', () => {
    expect(ProductImage.parse({ Id: 4 })).toMatchObject({ id: 4, active: true, isDefault: false })
  })
})

describe('product images', { timeout: 20_000 }, () => {
  it('says so when an image change fails, and changes nothing', async () => {
    const data = show(<ProductImagesCard productId={101} onManage={() => undefined} />)
    data.images.failWrites = true
    // The menu's parts arrive on their own; until then its button is shown alone.
    await waitFor(() => {
      fireEvent.keyDown(screen.getByRole('button', { name: readAs('Actions for milk-back.png') }), { key: 'Enter' })
      expect(screen.getByRole('menuitem', { name: 'Set default' })).toBeDefined()
    })
    fireEvent.click(screen.getByRole('menuitem', { name: 'Set default' }))
    expect(await screen.findByText('Failed to update product image.')).toBeTruthy()
    expect(data.images.images.find((image) => image.id === 1)?.isDefault).toBe(true)
  })

  it('offers other products’ pictures once each, without those already attached, and attaches the chosen ones', async () => {
    const data = show(<ImageManagerDialog productId={101} onClose={() => undefined} />)
    await screen.findByText('milk-back.png')
    fireEvent.mouseDown(screen.getByRole('tab', { name: 'Use Existing' }))
    const reuse = await screen.findByRole('tabpanel')
    await waitFor(() => {
      expect(within(reuse).getAllByRole('checkbox')).toHaveLength(1)
    })
    fireEvent.click(within(reuse).getByRole('checkbox'))
    fireEvent.click(within(reuse).getByRole('button', { name: 'Attach 1' }))
    await waitFor(() => {
      expect(data.images.images.filter((image) => image.productId === 101).map((image) => image.imageId)).toEqual([11, 12, 13])
    })
  })
})
