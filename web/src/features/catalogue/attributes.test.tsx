import { http, HttpResponse, type HttpHandler } from 'msw'
import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, waitFor, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ToastList } from '../../test/ToastList.tsx'
import { deleteItemQuestion, deleteTagQuestion, renameItemQuestion } from './attributeTexts.ts'
import { AttributesScreen } from './AttributesScreen.tsx'
import { catalogueData, catalogueRoutes } from './fakeRoutes.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// Size (S, M, L) and Colour (Red, Blue) single-select, Material multi-select;
// the two tee shirts carry S / Red and M / Red.
function show(...overrides: HttpHandler[]) {
  const data = catalogueData()
  service.use(...overrides, fakeRoutes(catalogueRoutes, data))
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <AttributesScreen onBack={() => undefined} />
      <ToastList />
    </QueryClientProvider>,
  )
  return data
}

const sent = (data: ReturnType<typeof catalogueData>, path: string) => data.writes.filter((write) => write.path === path).map((write) => write.body)

const expand = async (name: string) => {
  fireEvent.click(await screen.findByRole('button', { name: readAs(`Items of ${name}`) }))
  return screen.findByText(`Items in “${name}”`)
}

describe('the attribute questions', () => {
  it.each([
    [deleteTagQuestion('Size', 0), 'Delete attribute "Size" and all its items?'],
    [deleteTagQuestion('Size', 1), 'Delete attribute "Size" and all its items? This will remove it from 1 product.'],
    [deleteTagQuestion('Colour', 12), 'Delete attribute "Colour" and all its items? This will remove it from 12 products.'],
    [deleteItemQuestion('Red', 0), 'Delete "Red"?'],
    [deleteItemQuestion('Red', 2), 'Delete "Red"? This will remove it from 2 products.'],
    [renameItemQuestion('Red', 'Crimson', 1), 'Rename "Red" to "Crimson"? This will update the name on 1 product.'],
    [renameItemQuestion('Red', 'Crimson', 3), 'Rename "Red" to "Crimson"? This will update the name on 3 products.'],
  ])('%s', (text, expected) => {
    expect(text).toMatch(readAs(expected))
  })
})

describe('the attributes page', { timeout: 30_000 }, () => {
  it('counts the attributes by type and searches them', async () => {
    show()
    await screen.findByText('Material')
    for (const [label, value] of [['Total Tags', '3'], ['Multi-Select', '1'], ['Single-Select', '2']]) {
      expect(screen.getByText(label, { selector: '.dp-stat-label' }).parentElement?.textContent).toBe(`${label}${value}`)
    }
    fireEvent.change(screen.getByPlaceholderText('Search attributes...'), { target: { value: 'COL' } })
    await waitFor(() => { expect(screen.queryByText('Size')).toBeNull() })
    expect(screen.getByText('Colour')).toBeTruthy()
  })

  it('asks for a description and creates a multi-select attribute', async () => {
    const data = show()
    fireEvent.click(await screen.findByRole('button', { name: 'New Attribute' }))
    const dialog = await screen.findByRole('dialog', { name: 'New Attribute' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Create Attribute' }))
    expect(await within(dialog).findByText('Description is required')).toBeTruthy()
    expect(sent(data, '/custom-tags')).toEqual([])
    fireEvent.change(within(dialog).getByLabelText('Description'), { target: { value: ' Fit ' } })
    fireEvent.click(within(dialog).getByLabelText('Allow multiple selections'))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Create Attribute' }))
    expect(await screen.findByText('Fit')).toBeTruthy()
    expect(sent(data, '/custom-tags')).toEqual([{ type: 0, description: 'Fit', multi: true }])
  })

  it('edits an attribute, and keeps the dialog with the service\'s words when it refuses the name', async () => {
    const data = show()
    fireEvent.click(await screen.findByRole('button', { name: readAs('Edit Size') }))
    const dialog = await screen.findByRole('dialog', { name: 'Edit Attribute' })
    const description = within(dialog).getByLabelText<HTMLInputElement>('Description')
    expect(description.value).toBe('Size')
    fireEvent.change(description, { target: { value: 'colour' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save Changes' }))
    expect(await within(dialog).findByText('An attribute with this name already exists.')).toBeTruthy()
    expect(description.value).toBe('colour')
    fireEvent.change(description, { target: { value: 'Shoe size' } })
    fireEvent.click(within(dialog).getByLabelText('Allow multiple selections'))
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save Changes' }))
    expect(await screen.findByText('Shoe size')).toBeTruthy()
    expect(sent(data, '/custom-tags/1')).toEqual([{ description: 'colour', multi: false }, { description: 'Shoe size', multi: true }])
  })

  it('adds an item with Enter, cancels with Escape, and asks before renaming an item that products carry', async () => {
    const data = show()
    await expand('Size')
    fireEvent.click(screen.getByRole('button', { name: 'Add Item' }))
    fireEvent.keyDown(screen.getByLabelText('New item of Size'), { key: 'Escape' })
    expect(screen.queryByLabelText('New item of Size')).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Add Item' }))
    fireEvent.change(screen.getByLabelText('New item of Size'), { target: { value: 'XL' } })
    fireEvent.keyDown(screen.getByLabelText('New item of Size'), { key: 'Enter' })
    expect(await screen.findByText('XL')).toBeTruthy()
    expect(sent(data, '/custom-tags/1/items')).toEqual([{ description: 'XL' }])

    // L is on no product: saved at once.
    fireEvent.click(screen.getByRole('button', { name: readAs('Rename L') }))
    fireEvent.change(screen.getByLabelText(readAs('New name of L')), { target: { value: 'Large' } })
    fireEvent.keyDown(screen.getByLabelText(readAs('New name of L')), { key: 'Enter' })
    expect(await screen.findByText('Large')).toBeTruthy()
    expect(screen.queryByRole('alertdialog')).toBeNull()

    fireEvent.click(screen.getByRole('button', { name: readAs('Rename S') }))
    fireEvent.change(screen.getByLabelText(readAs('New name of S')), { target: { value: 'Small' } })
    fireEvent.keyDown(screen.getByLabelText(readAs('New name of S')), { key: 'Enter' })
    const ask = await screen.findByRole('alertdialog')
    expect(within(ask).getByText(readAs('Rename "S" to "Small"? This will update the name on 1 product.'))).toBeTruthy()
    expect(sent(data, '/custom-tags/1/items/11')).toEqual([])
    fireEvent.click(within(ask).getByRole('button', { name: 'Rename' }))
    expect(await screen.findByText('Small')).toBeTruthy()
    expect(sent(data, '/custom-tags/1/items/11')).toEqual([{ description: 'Small' }])
  })

  it('deletes an item after its question, and the products lose it', async () => {
    const data = show()
    await expand('Colour')
    fireEvent.click(await screen.findByRole('button', { name: readAs('Delete Red') }))
    const ask = await screen.findByRole('alertdialog')
    expect(within(ask).getByText(readAs('Delete "Red"? This will remove it from 2 products.'))).toBeTruthy()
    fireEvent.click(within(ask).getByRole('button', { name: 'Delete' }))
    await waitFor(() => { expect(screen.queryByRole('button', { name: readAs('Delete Red') })).toBeNull() })
    expect(data.products.filter((item) => item.tagItemIds.includes(21))).toEqual([])
  })

  it('keeps the question open with the fallback text when deleting an attribute is lost', async () => {
    const data = show(http.delete(at('/custom-tags/2'), () => HttpResponse.error()))
    fireEvent.click(await screen.findByRole('button', { name: readAs('Delete Colour') }))
    const ask = await screen.findByRole('alertdialog')
    expect(within(ask).getByText(readAs('Delete attribute "Colour" and all its items? This will remove it from 2 products.'))).toBeTruthy()
    fireEvent.click(within(ask).getByRole('button', { name: 'Delete' }))
    expect(await within(ask).findByText('Failed to delete attribute')).toBeTruthy()
    expect(data.tags.map((tag) => tag.description)).toContain('Colour')
  })

  const lost = () => HttpResponse.error()
  it.each([
    [
      'Failed to save attribute',
      http.post(at('/custom-tags'), lost),
      async () => {
        fireEvent.click(await screen.findByRole('button', { name: 'New Attribute' }))
        fireEvent.change(await screen.findByLabelText('Description'), { target: { value: 'Fit' } })
        fireEvent.click(screen.getByRole('button', { name: 'Create Attribute' }))
      },
    ],
    [
      'Failed to save item',
      http.post(at('/custom-tags/1/items'), lost),
      async () => {
        await expand('Size')
        fireEvent.click(screen.getByRole('button', { name: 'Add Item' }))
        fireEvent.change(screen.getByLabelText('New item of Size'), { target: { value: 'XL' } })
        fireEvent.keyDown(screen.getByLabelText('New item of Size'), { key: 'Enter' })
      },
    ],
    [
      'Failed to delete item',
      http.delete(at('/custom-tags/1/items/13'), lost),
      async () => {
        await expand('Size')
        fireEvent.click(await screen.findByRole('button', { name: readAs('Delete L') }))
        fireEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Delete' }))
      },
    ],
  ])('says "%s" when the reply is lost', async (text, override, act) => {
    show(override)
    await act()
    expect(await screen.findByText(text)).toBeTruthy()
  })
})
