import type { FakeService } from './fakeService.ts'
import { product } from '../../src/features/catalogue/fakeRoutes.ts'

// The demo's back office keeps the products the till sells: the products
// list, its categories, makers and departments are the till's catalogue.
export function shareTillCatalogue(service: FakeService): void {
  const goods = service.sales.products.filter((item) => item.type === 0 && !item.removed)
  const named = <T extends { id: number }>(entries: T[]): T[] => [...new Map(entries.map((entry) => [entry.id, entry])).values()].sort((a, b) => a.id - b.id)
  const { catalogue } = service.screens
  catalogue.products = goods.map((item) =>
    product(item.itemId, item.code, item.description, item.sellingPrice, item.costPrice, {
      categoryId: item.categoryId,
      manufacturerId: item.manufacturerId,
      departmentId: item.departmentId,
      genericName: item.genericName,
      taxable: item.taxable,
      unit: item.unit.toUpperCase(),
    }),
  )
  catalogue.categories = named(goods.map((item) => ({ id: item.categoryId, name: item.category, departmentId: item.departmentId })))
  catalogue.manufacturers = named(goods.map((item) => ({ id: item.manufacturerId, name: item.manufacturer })))
  catalogue.departments = named(goods.map((item) => ({ id: item.departmentId, name: item.department })))
  // The sample services are made of the sample products, which the demo does not have.
  catalogue.services = []
}
