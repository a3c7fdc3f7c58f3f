import { describe, expect, it } from 'vitest'
import { fakeRoutes, serveFakeService, service } from '../../test/service.ts'
import { CustomTagService } from './customTagService.ts'
import { catalogueData, catalogueRoutes } from './fakeRoutes.ts'
import { filterProducts, NoFilters } from './productList.ts'
import { ProductService } from './productService.ts'
import { tagsWithItems, withTagItems } from './tagRecords.ts'

serveFakeService()

const tag = (id: number, itemIds: number[]) => ({ id, universalId: '', description: `Tag ${String(id)}`, typeId: 0, multi: true, itemCount: itemIds.length, productCount: 0, items: itemIds.map((item) => ({ id: item, tagId: id, description: String(item), universalId: '', productCount: 0 })) })

describe('attribute choices', () => {
  it('reads the attributes and their items through the service, leaving out attributes without items', async () => {
    const data = catalogueData()
    service.use(fakeRoutes(catalogueRoutes, data))
    const tags = tagsWithItems(await CustomTagService.getTags(), await CustomTagService.getAllItems())
    expect(tags.map((entry) => [entry.description, entry.multi, entry.items.map((item) => item.description)])).toEqual([
      ['Size', false, ['S', 'M', 'L']],
      ['Colour', false, ['Red', 'Blue']],
    ])
  })

  it("replaces one attribute's items and keeps the others", () => {
    const size = tag(1, [11, 12, 13])
    expect(withTagItems([11, 21, 30], size, [12, 13])).toEqual([21, 30, 12, 13])
    expect(withTagItems([11, 21], size, [])).toEqual([21])
    // An id of another attribute cannot slip in through this one.
    expect(withTagItems([], size, [21])).toEqual([])
  })

  it('keeps the products carrying any of the chosen items', async () => {
    service.use(fakeRoutes(catalogueRoutes, catalogueData()))
    const products = await ProductService.getProducts()
    const kept = (tagItemIds: number[]) => filterProducts(products, { ...NoFilters, tagItemIds }).map((item) => item.id)
    expect(kept([11])).toEqual([105])
    expect(kept([11, 12])).toEqual([105, 106])
    expect(kept([22])).toEqual([])
  })
})

describe('creating a category or a manufacturer', () => {
  it('answers the new id, and the lists then hold the new entry', async () => {
    const data = catalogueData()
    service.use(fakeRoutes(catalogueRoutes, data))
    const category = await ProductService.createCategory('Snacks', 1)
    const manufacturer = await ProductService.createManufacturer('Sunny Farms')
    expect(data.writes.map((write) => write.body)).toEqual([{ description: 'Snacks', departmentId: 1, margin: 0 }, { name: 'Sunny Farms' }])
    expect((await ProductService.getCategories()).find((entry) => entry.id === category)?.name).toBe('Snacks')
    expect((await ProductService.getManufacturers()).find((entry) => entry.id === manufacturer)?.name).toBe('Sunny Farms')
  })

  it("gives a refused create as the service's error", async () => {
    service.use(fakeRoutes(catalogueRoutes, catalogueData()))
    await expect(ProductService.createCategory('bakery', 1)).rejects.toMatchObject({ status: 409 })
  })

  it('reads the expense categories by their item ids', async () => {
    service.use(fakeRoutes(catalogueRoutes, catalogueData()))
    expect(await ProductService.getExpenseCategories()).toEqual([{ id: 5, description: 'Cleaning supplies' }])
  })
})
