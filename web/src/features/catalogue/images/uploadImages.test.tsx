import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse } from 'msw'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { ToastList } from '../../../test/ToastList.tsx'
import { catalogueData, catalogueRoutes, type CatalogueData } from '../fakeRoutes.ts'
import { BrandScreen } from '../BrandScreen.tsx'
import { CropToolsContext, type CropTools } from './cropTools.ts'
import { ImageManagerDialog } from './ImageManagerDialog.tsx'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// Pictures of a fixed size and a canvas that encodes to a tiny file of the asked type.
const tools: CropTools = {
  pictures: { load: () => Promise.resolve({ width: 2000, height: 1000, address: 'blob:picture', source: {} as CanvasImageSource }), release: () => undefined },
  makeCanvas: () => ({
    getContext: () => ({ fillStyle: '', fillRect: () => undefined, translate: () => undefined, rotate: () => undefined, drawImage: () => undefined }),
    toBlob: (done, type) => { done(new Blob(['cut'], { type })) },
  }),
}

// Where the shop's rendition of an image is kept.
const PictureAddress = 'https://pictures.example/milk-large.png'

function serve(screen: React.ReactElement, prepare: (data: CatalogueData) => void = () => undefined) {
  const data = catalogueData()
  prepare(data)
  service.use(fakeRoutes(catalogueRoutes, data), http.get(PictureAddress, () => new HttpResponse(new Uint8Array([137, 80, 78, 71]), { headers: { 'Content-Type': 'image/png' } })))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <CropToolsContext.Provider value={tools}>{screen}</CropToolsContext.Provider>
      <ToastList />
    </QueryClientProvider>,
  )
  return data.images
}

const manage = (productId: number) => serve(<ImageManagerDialog productId={productId} onClose={() => undefined} />)

const picture = (name: string, type: string) => new File(['picture'], name, { type })
const of = (images: ReturnType<typeof manage>, productId: number) => images.images.filter((image) => image.productId === productId)

async function choose(files: File[]) {
  fireEvent.mouseDown(await screen.findByRole('tab', { name: 'Upload Images' }))
  fireEvent.change(await screen.findByLabelText('Image files'), { target: { files } })
}

const editor = (title: string) => screen.findByRole('dialog', { name: title })

describe('uploading images', { timeout: 30_000 }, () => {
  it('crops a batch one after another; a failed upload keeps the editor open and the rest waiting; closing drops the rest', async () => {
    const images = manage(101)
    images.failNextUpload = true
    await choose([picture('a.png', 'image/png'), picture('b.png', 'image/png'), picture('c.png', 'image/png')])
    const first = await editor('Crop Product Image (1 of 3)')
    // 2,000 × 1,000 on the 280 × 280 stage: the cover scale 280 / 1,000.
    expect(within(first).getByRole('slider', { name: 'Zoom' }).getAttribute('min')).toBe('0.28')
    expect(within(first).getByRole('tab', { name: 'Quillmar Business Solution (125 × 125)' }).getAttribute('aria-selected')).toBe('true')
    expect(within(first).getByRole('tab', { name: 'E-commerce (930 × 1163)' })).toBeTruthy()
    fireEvent.click(within(first).getByRole('button', { name: 'Save' }))
    expect(await within(first).findByText('The image store is unavailable.')).toBeTruthy()
    expect(of(images, 101)).toHaveLength(2)
    fireEvent.click(within(first).getByRole('button', { name: 'Save' }))
    const second = await editor('Crop Product Image (2 of 3)')
    // The parts' file names are checked in Chromium: jsdom's forms lose them on the way to the fake.
    expect(of(images, 101).at(-1)).toMatchObject({ originalFileName: 'a.png', isDefault: false, renditions: { cloud: { type: 'image/png' }, ecommerce: { type: 'image/png' } } })
    fireEvent.click(within(second).getByRole('button', { name: 'Cancel' }))
    await waitFor(() => {
      expect(screen.queryByRole('dialog', { name: /Crop Product Image/ })).toBeNull()
    })
    expect(of(images, 101).map((image) => image.originalFileName)).toEqual(['milk-front.png', 'milk-back.png', 'a.png'])
  })

  it('makes the first picture of a product without images its default, and saves a GIF as JPEG', async () => {
    const images = manage(105)
    await choose([picture('shelf.gif', 'image/gif')])
    fireEvent.click(within(await editor('Crop Product Image')).getByRole('button', { name: 'Save' }))
    await waitFor(() => {
      expect(of(images, 105)).toMatchObject([{ isDefault: true, originalFileName: 'shelf.gif', renditions: { cloud: { type: 'image/jpeg' }, ecommerce: { type: 'image/jpeg' } } }])
    })
  })

  it('refuses a choice holding anything but pictures', async () => {
    manage(101)
    await choose([picture('a.png', 'image/png'), new File(['x'], 'notes.txt', { type: 'text/plain' })])
    expect(await screen.findByText('Select valid image files.')).toBeTruthy()
    expect(screen.queryByRole('dialog', { name: /Crop Product Image/ })).toBeNull()
  })
})

describe('editing an image', { timeout: 30_000 }, () => {
  it.each([
    ['the default image keeps its default mark and the old one goes', 0, 'milk-front.png', false, { originalFileName: 'milk-front.png', isDefault: true }, [2, 6], null],
    ['a failed removal after the upload leaves both attached', 1, 'milk-back.png', true, { originalFileName: 'milk-back.png', isDefault: false }, [1, 2, 6], 'The image store is unavailable.'],
    ['a picture without a name is sent as product-image.jpg', 1, '', false, { originalFileName: 'product-image.jpg' }, [1, 6], null],
  ] as const)('%s', async (_case, index, originalFileName, failDeletes, uploaded, left, message) => {
    const images = manage(101)
    Object.assign(images.images[index], { ecommerceUrl: PictureAddress, originalFileName })
    images.failDeletes = failDeletes
    const manager = await screen.findByRole('dialog', { name: 'Manage Product Images' })
    const row = (await within(manager).findAllByRole('listitem'))[index]
    fireEvent.click(within(row).getByRole('button', { name: 'Edit' }))
    fireEvent.click(within(await editor('Crop Product Image')).getByRole('button', { name: 'Save' }))
    await waitFor(() => {
      expect(of(images, 101).map((image) => image.id)).toEqual(left)
    })
    expect(of(images, 101).at(-1)).toMatchObject(uploaded)
    await waitFor(() => {
      expect(screen.queryByRole('dialog', { name: 'Crop Product Image' })).toBeNull()
    })
    if (message) expect(await within(manager).findByText(message)).toBeTruthy()
  })

  it('says so when the picture cannot be downloaded', async () => {
    manage(101)
    const manager = await screen.findByRole('dialog', { name: 'Manage Product Images' })
    // Its only address is a path the page cannot fetch here.
    fireEvent.click(within((await within(manager).findAllByRole('listitem'))[1]).getByRole('button', { name: 'Edit' }))
    expect(await within(manager).findByText('Unable to load image for editing.')).toBeTruthy()
  })
})

describe('editing a brand image', { timeout: 30_000 }, () => {
  const access = { inactive: false, cost: false, adjustStock: false, prices: false, costChange: false }
  // One picture on each of the brand's two variants; the second is the brand's default.
  let brands: CatalogueData['brands'] = []
  const brandDefault = () => brands.find((brand) => brand.id === 7)?.defaultImageId
  const brandPictures = (defaultImageId: number) => (data: CatalogueData) => {
    data.images.images.push(
      { id: 21, productId: 105, imageId: 31, originalFileName: 'tee-s.png', isDefault: true, cloudPath: '', cloudUrl: PictureAddress },
      { id: 22, productId: 106, imageId: 32, originalFileName: 'tee-m.png', isDefault: false, cloudPath: '', cloudUrl: PictureAddress },
    )
    brands = data.brands
    const brand = brands.find((entry) => entry.id === 7)
    if (brand) brand.defaultImageId = defaultImageId
  }

  it.each([
    ['the brand default passes to the new image', 22, 106, 'TEE-M-image.jpg', false, 'new'],
    ['another image leaves the brand default alone', 22, 105, 'TEE-S-image.jpg', true, 22],
  ] as const)('%s', async (_case, defaultImageId, productId, fileName, isDefault, expectedDefault) => {
    const images = serve(<BrandScreen id={7} access={access} money={String} onOpen={() => undefined} />, brandPictures(defaultImageId))
    const card = (await screen.findByRole('heading', { name: 'Brand Images (2)' })).closest('section')
    if (!card) throw new Error('no card')
    const variant = productId === 105 ? 'TEE-S' : 'TEE-M'
    fireEvent.click(within((await within(card).findByText(variant)).closest('li') as HTMLElement).getByRole('button', { name: 'Edit' }))
    fireEvent.click(within(await editor('Crop Product Image')).getByRole('button', { name: 'Save' }))
    await waitFor(() => {
      expect(of(images, productId).map((image) => image.originalFileName)).toEqual([fileName])
    })
    const created = of(images, productId)[0]
    expect(created.isDefault).toBe(isDefault)
    await waitFor(() => {
      expect(brandDefault()).toBe(expectedDefault === 'new' ? created.id : expectedDefault)
    })
  })
  it('keeps the old brand default and its image when the upload does not name the new image', async () => {
    const images = serve(<BrandScreen id={7} access={access} money={String} onOpen={() => undefined} />, (data) => {
      brandPictures(22)(data)
      data.images.silentUploads = true
    })
    const card = (await screen.findByRole('heading', { name: 'Brand Images (2)' })).closest('section')
    if (!card) throw new Error('no card')
    fireEvent.click(within((await within(card).findByText('TEE-M')).closest('li') as HTMLElement).getByRole('button', { name: 'Edit' }))
    fireEvent.click(within(await editor('Crop Product Image')).getByRole('button', { name: 'Save' }))
    expect(await screen.findByText('The new image could not be made the brand default; the old image was kept.')).toBeTruthy()
    expect(of(images, 106).map((image) => image.id)).toEqual([22, 23])
    expect(brandDefault()).toBe(22)
  })
})
