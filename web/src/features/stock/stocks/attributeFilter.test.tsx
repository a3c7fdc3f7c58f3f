import { http, HttpResponse } from 'msw'
import { describe, expect, it, vi } from 'vitest'
import { configure, fireEvent, render, screen } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { at, service, serveFakeService } from '../../../test/service.ts'
import { TagReads } from '../../../shared/customTags/tagQueries.ts'
import { useTagChoices, type TagChoices } from '../../../shared/customTags/tagChoices.ts'
import type { TagWithItems } from '../../../shared/customTags/tagRecords.ts'
import { AttributeFilter } from './AttributeFilter.tsx'
import { chosenItemsText } from './attributeChoices.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

const envelope = (data: unknown) => HttpResponse.json({ success: true, data, message: 'OK', errors: null })
const answerTags = (tags: unknown, items: unknown): void => {
  service.use(
    http.get(at('/custom-tags/items'), () => envelope(items)),
    http.get(at('/custom-tags'), () => envelope(tags)),
  )
}

describe('the attributes reader', () => {
  it.each([
    ['records in PascalCase', [{ Id: 1, Description: 'Size', ItemCount: 2 }], [{ Id: 11, TagId: 1, Description: 'S' }, { Id: 13, TagId: 1, Description: 'L' }]],
    ['a compressed row set', { fields: ['Id', 'Description'], data: [[1, 'Size']] }, { fields: ['Id', 'TagId', 'Description'], data: [[11, 1, 'S'], [13, 1, 'L']] }],
  ])('reads the attributes and their items from %s', async (_shape, tags, items) => {
    answerTags(tags, items)
    const [read, readItems] = await Promise.all([TagReads.getTags(0), TagReads.getAllItems()])
    expect(read.map(({ id, description }) => ({ id, description }))).toEqual([{ id: 1, description: 'Size' }])
    expect(readItems.map(({ id, tagId, description }) => ({ id, tagId, description }))).toEqual([
      { id: 11, tagId: 1, description: 'S' },
      { id: 13, tagId: 1, description: 'L' },
    ])
  })
})

const Size: TagWithItems = { id: 1, universalId: '', description: 'Size', typeId: 0, multi: false, itemCount: 2, productCount: 0, items: [{ id: 11, tagId: 1, description: 'S', universalId: '', productCount: 0 }, { id: 13, tagId: 1, description: 'L', universalId: '', productCount: 0 }] }
const Colour: TagWithItems = { id: 2, universalId: '', description: 'Colour', typeId: 0, multi: false, itemCount: 1, productCount: 0, items: [{ id: 21, tagId: 2, description: 'Red', universalId: '', productCount: 0 }] }

describe('the chip of the chosen attributes', () => {
  it.each([
    [[13], 'L'],
    [[21, 11], 'S, Red'],
    [[13, 99], 'L, #99'],
  ])('reads %j as "%s"', (chosen, text) => {
    expect(chosenItemsText([Size, Colour], chosen)).toBe(text)
  })
})

const choices = (more: Partial<TagChoices>): TagChoices => ({ tags: [Size, Colour], isLoading: false, isError: false, retry: () => undefined, ...more })

describe('the Attribute filter', () => {
  it.each([
    ['ticks a second item beside the first', [13], 'Red', [13, 21]],
    ['unticks a ticked item', [13, 21], 'L', [21]],
  ])('%s', (_case, chosen, clicked, next) => {
    const onChange = vi.fn()
    render(<AttributeFilter choices={choices({})} chosen={chosen} onChange={onChange} />)
    expect(screen.getByRole('group', { name: 'Attribute: Size' })).toBeTruthy()
    fireEvent.click(screen.getByRole('checkbox', { name: clicked }))
    expect(onChange).toHaveBeenCalledWith(next)
  })

  it('tells a failed load and loads again on "Try again"', () => {
    const retry = vi.fn()
    render(<AttributeFilter choices={choices({ tags: [], isError: true, retry })} chosen={[]} onChange={() => undefined} />)
    expect(screen.getByRole('alert').textContent).toContain('Unable to load the attributes.')
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }))
    expect(retry).toHaveBeenCalledOnce()
  })

  it('offers the attributes the service holds, each with its items', async () => {
    answerTags([{ Id: 1, Description: 'Size' }, { Id: 5, Description: 'Empty' }], [{ Id: 13, TagId: 1, Description: 'L' }])
    function Shown() {
      return <AttributeFilter choices={useTagChoices()} chosen={[]} onChange={() => undefined} />
    }
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <Shown />
      </QueryClientProvider>,
    )
    expect(await screen.findByRole('checkbox', { name: 'L' })).toBeTruthy()
    expect(screen.queryByRole('group', { name: 'Attribute: Empty' })).toBeNull()
  })
})
