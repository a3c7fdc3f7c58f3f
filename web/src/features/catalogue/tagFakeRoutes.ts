import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import type { CatalogueData } from './fakeCatalogueData.ts'

type FakeTag = CatalogueData['tags'][number]
type FakeItem = CatalogueData['tagItems'][number]

const carrying = (data: CatalogueData, itemIds: readonly number[]) => data.products.filter((item) => item.tagItemIds.some((id) => itemIds.includes(id))).length
const itemsOf = (data: CatalogueData, tagId: number) => data.tagItems.filter((item) => item.tagId === tagId)

export const tagRow = (data: CatalogueData, tag: FakeTag) => {
  const items = itemsOf(data, tag.id)
  return { Id: tag.id, UniversalId: `UT-${String(tag.id).padStart(4, '0')}`, Description: tag.description, TypeId: 0, Multi: tag.multi ? '1' : '0', ItemCount: items.length, ProductCount: carrying(data, items.map((item) => item.id)) }
}

export const itemRow = (data: CatalogueData, item: FakeItem) => ({ Id: item.id, TagId: item.tagId, Description: item.description, ProductCount: carrying(data, [item.id]) })

// Products lose the items that are deleted.
const dropItems = (data: CatalogueData, itemIds: readonly number[]) => {
  data.tagItems = data.tagItems.filter((item) => !itemIds.includes(item.id))
  for (const item of data.products) item.tagItemIds = item.tagItemIds.filter((id) => !itemIds.includes(id))
}

const tagOf = (data: CatalogueData, id: string) => data.tags.find((tag) => tag.id === Number(id))
const itemOf = (data: CatalogueData, tagId: string, itemId: string) => data.tagItems.find((item) => item.tagId === Number(tagId) && item.id === Number(itemId))
const taken = (data: CatalogueData, description: unknown, except: number) => data.tags.some((tag) => tag.id !== except && tag.description.toLowerCase() === String(description).trim().toLowerCase())
const Taken = problem(409, 'An attribute with this name already exists.')
const NoTag = problem(404, 'Attribute not found')
const NoItem = problem(404, 'Item not found')

// The attributes page's calls on the fake business service.
export const tagRoutes: FakeRoute<CatalogueData>[] = [
  {
    method: 'GET',
    path: '/custom-tags/:id',
    answer: (data, { params }) => {
      const tag = tagOf(data, params.id)
      if (!tag) return NoTag
      const { Id, UniversalId, Description, Multi } = tagRow(data, tag)
      return envelope({ Id, UniversalId, Description, TypeId: 0, Multi, Items: itemsOf(data, tag.id).map((item) => itemRow(data, item)) })
    },
  },
  {
    method: 'POST',
    path: '/custom-tags',
    answer: (data, { body, path }) => {
      data.writes.push({ path, body })
      if (taken(data, body.description, 0)) return Taken
      const id = Math.max(0, ...data.tags.map((tag) => tag.id)) + 1
      data.tags.push({ id, description: String(body.description), multi: body.multi === true })
      return envelope(id)
    },
  },
  {
    method: 'PUT',
    path: '/custom-tags/:id',
    answer: (data, { params, body, path }) => {
      data.writes.push({ path, body })
      const tag = tagOf(data, params.id)
      if (!tag) return NoTag
      if (taken(data, body.description, tag.id)) return Taken
      Object.assign(tag, { description: String(body.description), multi: body.multi === true })
      return envelope(null)
    },
  },
  {
    method: 'DELETE',
    path: '/custom-tags/:id',
    answer: (data, { params, path }) => {
      data.writes.push({ path, body: null })
      const tag = tagOf(data, params.id)
      if (!tag) return NoTag
      dropItems(data, itemsOf(data, tag.id).map((item) => item.id))
      data.tags = data.tags.filter((entry) => entry !== tag)
      return envelope(null)
    },
  },
  {
    method: 'PUT',
    path: '/custom-tags/:id/items/:itemId',
    answer: (data, { params, body, path }) => {
      data.writes.push({ path, body })
      const item = itemOf(data, params.id, params.itemId)
      if (!item) return NoItem
      item.description = String(body.description)
      return envelope(null)
    },
  },
  {
    method: 'DELETE',
    path: '/custom-tags/:id/items/:itemId',
    answer: (data, { params, path }) => {
      data.writes.push({ path, body: null })
      const item = itemOf(data, params.id, params.itemId)
      if (!item) return NoItem
      dropItems(data, [item.id])
      return envelope(null)
    },
  },
]
