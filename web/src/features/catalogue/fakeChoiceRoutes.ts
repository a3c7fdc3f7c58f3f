import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import type { CatalogueData, FakeProduct } from './fakeCatalogueData.ts'
import { itemRow, tagRow } from './tagFakeRoutes.ts'

type NewProduct = (id: number, code: string, description: string, price: number, costPrice: number, more?: Partial<FakeProduct>) => FakeProduct

const nextId = (ids: readonly number[]): number => Math.max(0, ...ids) + 1

const tagPairsOf = (data: CatalogueData, item: FakeProduct): string =>
  item.tagItemIds
    .map((id) => data.tagItems.find((entry) => entry.id === id))
    .filter((entry) => entry !== undefined)
    .map((entry) => `${String(entry.tagId)}=${String(entry.id)}`)
    .join(',')

const SettingFlags = ['taxable', 'watched', 'online', 'allowFractions', 'rawMaterial', 'produce'] as const

// The attributes, the inline creates, the expense categories and the brands
// as the fake business service keeps them.
export const choiceRoutes = (newProduct: NewProduct): FakeRoute<CatalogueData>[] => {
  const addVariants = (data: CatalogueData, brandId: number, body: Record<string, unknown>): number[] => {
    const brand = data.brands.find((entry) => entry.id === brandId)
    const variants = Array.isArray(body.variants) ? (body.variants as Record<string, unknown>[]) : []
    const flags = Object.fromEntries(SettingFlags.map((key) => [key, body[key] === true]))
    return variants.map((variant) => {
      const id = nextId(data.products.map((item) => item.id))
      const pairs = Array.isArray(variant.tagPairs) ? (variant.tagPairs as { tagItemId: unknown }[]) : []
      data.products.push(
        newProduct(id, String(variant.code), String(variant.description), Number(variant.price), Number(variant.costPrice), {
          ...flags,
          unit: typeof body.unit === 'string' ? body.unit : 'PCS',
          brandId,
          brand: brand?.description ?? '',
          categoryId: brand?.categoryId ?? 0,
          manufacturerId: brand?.manufacturerId ?? 0,
          tagItemIds: pairs.map((pair) => Number(pair.tagItemId)),
        }),
      )
      return id
    })
  }
  return [
    { method: 'GET', path: '/custom-tags', answer: (data) => envelope(data.tags.map((tag) => tagRow(data, tag))) },
    { method: 'GET', path: '/custom-tags/items', answer: (data) => envelope(data.tagItems.map((item) => itemRow(data, item))) },
    {
      method: 'POST',
      path: '/custom-tags/:id/items',
      answer: (data, { params, body, path }) => {
        data.writes.push({ path, body })
        const id = nextId(data.tagItems.map((item) => item.id))
        data.tagItems.push({ id, tagId: Number(params.id), description: String(body.description) })
        return envelope(id)
      },
    },
    {
      method: 'POST',
      path: '/custom-tags/with-items',
      answer: (data, { body, path }) => {
        data.writes.push({ path, body })
        const id = nextId(data.tags.map((tag) => tag.id))
        data.tags.push({ id, description: String(body.description), multi: body.multi === true })
        const values = Array.isArray(body.values) ? body.values.map(String) : []
        const items = values.map((description) => {
          const item = { id: nextId(data.tagItems.map((entry) => entry.id)), tagId: id, description }
          data.tagItems.push(item)
          return item
        })
        return envelope({ id, items })
      },
    },
    {
      method: 'POST',
      path: '/categories',
      answer: (data, { body, path }) => {
        data.writes.push({ path, body })
        if (data.categories.some((entry) => entry.name.toLowerCase() === String(body.description).toLowerCase())) return problem(409, 'A category with this name already exists.')
        const id = nextId(data.categories.map((entry) => entry.id))
        data.categories.push({ id, name: String(body.description), departmentId: Number(body.departmentId) })
        return envelope(id)
      },
    },
    {
      method: 'POST',
      path: '/manufacturers',
      answer: (data, { body, path }) => {
        data.writes.push({ path, body })
        const id = nextId(data.manufacturers.map((entry) => entry.id))
        data.manufacturers.push({ id, name: String(body.name) })
        return envelope(id)
      },
    },
    { method: 'GET', path: '/expenses/categories', answer: (data) => envelope(data.expenseCategories.map((entry) => ({ ...entry, typeId: 1 }))) },
    { method: 'GET', path: '/products/next-code', answer: (data) => envelope({ code: `B${String(data.brands.length + 1).padStart(2, '0')}` }) },
    {
      method: 'GET',
      path: '/brands/:id',
      answer: (data, { params }) => {
        const brand = data.brands.find((entry) => entry.id === Number(params.id))
        if (!brand) return problem(404, 'Brand not found')
        const category = data.categories.find((entry) => entry.id === brand.categoryId)
        return envelope({
          brandId: brand.id,
          code: brand.code,
          description: brand.description,
          manufacturerId: brand.manufacturerId,
          manufacturer: data.manufacturers.find((entry) => entry.id === brand.manufacturerId)?.name ?? '',
          categoryId: brand.categoryId,
          category: category?.name ?? '',
          departmentId: category?.departmentId ?? 0,
          department: data.departments.find((entry) => entry.id === category?.departmentId)?.name ?? '',
          updatedBy: brand.updatedBy,
          updatedOn: brand.updatedOn,
          variants: data.products
            .filter((item) => item.brandId === brand.id)
            .map((item) => ({ productId: item.id, code: item.code, description: item.description, unit: item.unit, costPrice: item.costPrice, price: item.price, active: item.active, ...Object.fromEntries(SettingFlags.map((key) => [key, item[key]])), tagPairs: tagPairsOf(data, item) })),
        })
      },
    },
    {
      method: 'GET',
      path: '/brands/:id/rename-preview',
      answer: (data, { params, query }) => {
        const brand = data.brands.find((entry) => entry.id === Number(params.id))
        if (!brand) return problem(404, 'Brand not found')
        const newName = query.get('newName') ?? ''
        return envelope(
          data.products
            .filter((item) => item.brandId === brand.id && item.description.startsWith(brand.description))
            .map((item) => ({ productId: item.id, code: item.code, currentDescription: item.description, proposedDescription: newName + item.description.slice(brand.description.length) })),
        )
      },
    },
    {
      method: 'PUT',
      path: '/brands/:id',
      answer: (data, { params, body, path }) => {
        data.writes.push({ path, body })
        const brand = data.brands.find((entry) => entry.id === Number(params.id))
        if (!brand) return problem(404, 'Brand not found')
        Object.assign(brand, { code: String(body.code), description: String(body.description), manufacturerId: Number(body.manufacturerId), categoryId: Number(body.categoryId) })
        const renames = Array.isArray(body.productDescriptionUpdates) ? (body.productDescriptionUpdates as { productId: unknown; description: unknown }[]) : []
        for (const item of data.products.filter((candidate) => candidate.brandId === brand.id)) {
          item.brand = brand.description
          const rename = renames.find((entry) => Number(entry.productId) === item.id)
          if (rename) item.description = String(rename.description)
          for (const key of SettingFlags) if (typeof body[key] === 'boolean') item[key] = body[key]
        }
        return envelope(null)
      },
    },
    {
      method: 'POST',
      path: '/brands/with-variants',
      answer: (data, { body, path }) => {
        data.writes.push({ path, body })
        const brand = (body.brand ?? {}) as Record<string, unknown>
        if (data.brands.some((entry) => entry.code === brand.code)) return problem(409, 'A brand with this code already exists.')
        const id = nextId(data.brands.map((entry) => entry.id))
        data.brands.push({ id, code: String(brand.code), description: String(brand.description), manufacturerId: Number(brand.manufacturerId), categoryId: Number(brand.categoryId), updatedBy: 'cataloguer', updatedOn: '2026-03-03T09:00:00' })
        return envelope({ brandId: id, productIds: addVariants(data, id, body) })
      },
    },
    {
      method: 'POST',
      path: '/brands/:id/variants',
      answer: (data, { params, body, path }) => {
        data.writes.push({ path, body })
        if (!data.brands.some((entry) => entry.id === Number(params.id))) return problem(404, 'Brand not found')
        return envelope({ brandId: Number(params.id), productIds: addVariants(data, Number(params.id), body) })
      },
    },
  ]
}
