import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import { stockData, stockRoutes } from './stock/stockFakeRoutes.ts'
import { imageData, imageRoutes } from './images/imageFakeRoutes.ts'
import { choiceRoutes } from './fakeChoiceRoutes.ts'
import { definitionsOf, pricingData, pricingRoutes } from './pricing/pricingFakeRoutes.ts'
import { brandImageRoutes } from './brandImageFakeRoutes.ts'
import { tagRoutes } from './tagFakeRoutes.ts'
import type { CatalogueData, FakeProduct } from './fakeCatalogueData.ts'

export type { CatalogueData, FakeProduct } from './fakeCatalogueData.ts'

export const product = (id: number, code: string, description: string, price: number, costPrice: number, more: Partial<FakeProduct> = {}): FakeProduct => ({
  id,
  code,
  description,
  price,
  costPrice,
  markup: costPrice > 0 ? Math.round(((price - costPrice) / costPrice) * 10000) / 100 : 0,
  unit: 'PCS',
  categoryId: 1,
  manufacturerId: 1,
  departmentId: 1,
  brandId: 0,
  brand: '',
  active: true,
  taxable: false,
  watched: false,
  online: false,
  allowFractions: false,
  rawMaterial: false,
  produce: false,
  roomConsumable: false,
  genericName: '',
  tagItemIds: [],
  quillmarId: 0,
  expenseCategoryId: null,
  profiles: [{ profileId: 3, description: 'Wholesale', price: Math.round(price * 0.9) }],
  ...more,
})

export const catalogueData = (): CatalogueData => ({
  products: [
    product(101, 'MLK1', 'Milk 1L', 1200, 900, { taxable: true }),
    product(102, 'BRD', 'Bread loaf', 800, 600, { categoryId: 2 }),
    product(103, 'RCE50', 'Rice 50kg "bag"', 65000, 58000, { manufacturerId: 2 }),
    product(104, 'SUG', 'Sugar 1kg', 1500, 1500),
    product(105, 'TEE-S', 'Tee shirt S', 5000, 3000, { brandId: 7, brand: 'Tee shirt', categoryId: 3, tagItemIds: [11, 21] }),
    product(106, 'TEE-M', 'Tee shirt M', 5000, 3000, { brandId: 7, brand: 'Tee shirt', categoryId: 3, tagItemIds: [12, 21] }),
    product(107, 'OLD', 'Old soap', 300, 250, { active: false }),
  ],
  categories: [
    { id: 1, name: 'Groceries', departmentId: 1 },
    { id: 2, name: 'Bakery', departmentId: 1 },
    { id: 3, name: 'Clothing', departmentId: 2 },
  ],
  manufacturers: [
    { id: 1, name: 'Dornvale Foods' },
    { id: 2, name: 'Harvest Mills' },
  ],
  departments: [
    { id: 1, name: 'Food' },
    { id: 2, name: 'Apparel' },
  ],
  services: [{ id: 1, code: 'SVC1', description: 'Gift wrapping', departmentId: 1, cost: 0, price: 500, active: true, taxable: false, online: false, products: [{ productId: 102, quantity: 1 }] }],
  brands: [{ id: 7, code: 'TEE', description: 'Tee shirt', manufacturerId: 1, categoryId: 3, updatedBy: 'admin', updatedOn: '2026-03-02T10:15:00' }],
  tags: [
    { id: 1, description: 'Size', multi: false },
    { id: 2, description: 'Colour', multi: false },
    { id: 3, description: 'Material', multi: true },
  ],
  tagItems: [
    { id: 11, tagId: 1, description: 'S' },
    { id: 12, tagId: 1, description: 'M' },
    { id: 13, tagId: 1, description: 'L' },
    { id: 21, tagId: 2, description: 'Red' },
    { id: 22, tagId: 2, description: 'Blue' },
  ],
  expenseCategories: [{ itemId: 5, description: 'Cleaning supplies' }],
  universal: [{ id: 9001, code: 'U-MLK', description: 'Milk 1 litre', unit: 'L', manufacturer: 'Dornvale Foods' }],
  writes: [],
  pricesRunning: 0,
  pricesPeak: 0,
  stock: stockData(),
  images: imageData(),
  pricing: pricingData(),
})

export const nameOf = (list: readonly { id: number; name: string }[], id: number): string => list.find((entry) => entry.id === id)?.name ?? ''

// The list as the service sends it: PascalCase columns, flags as "1"/"0" texts.
const ListFields = ['ProductId', 'Code', 'Description', 'Price', 'CostPrice', 'Markup', 'Unit', 'CategoryId', 'Category', 'ManufacturerId', 'Manufacturer', 'DepartmentId', 'Department', 'BrandId', 'Brand', 'Active', 'Taxable', 'Watched', 'Online', 'AllowFractions', 'RawMaterial', 'Produce', 'RoomConsumable', 'GenericName', 'Tags', 'TagItemIds', 'QuillmarId']

const flag = (value: boolean): string => (value ? '1' : '0')

const listRow = (data: CatalogueData, item: FakeProduct): unknown[] => [
  item.id,
  item.code,
  item.description,
  item.price,
  item.costPrice,
  item.markup,
  item.unit,
  item.categoryId,
  nameOf(data.categories, item.categoryId),
  item.manufacturerId,
  nameOf(data.manufacturers, item.manufacturerId),
  item.departmentId,
  nameOf(data.departments, item.departmentId),
  item.brandId,
  item.brand,
  flag(item.active),
  flag(item.taxable),
  flag(item.watched),
  flag(item.online),
  flag(item.allowFractions),
  flag(item.rawMaterial),
  flag(item.produce),
  flag(item.roomConsumable),
  item.genericName,
  data.tagItems.filter((entry) => item.tagItemIds.includes(entry.id)).map((entry) => entry.description).join(', '),
  item.tagItemIds.join(','),
  item.quillmarId,
]

const idsOf = (body: Record<string, unknown>, member = 'productIds'): number[] => (Array.isArray(body[member]) ? (body[member] as unknown[]).map(Number) : [])

const SettingFlags = ['taxable', 'watched', 'online', 'allowFractions', 'rawMaterial', 'produce'] as const

function found(data: CatalogueData, id: string): FakeProduct | undefined {
  return data.products.find((item) => item.id === Number(id))
}

const recorded = (data: CatalogueData, path: string, body: unknown): void => {
  data.writes.push({ path, body })
}

// The service body as the fake keeps it.
const serviceOf = (body: Record<string, unknown>): Omit<CatalogueData['services'][number], 'id'> => ({
  code: String(body.code),
  description: String(body.description),
  departmentId: Number(body.departmentId),
  cost: Number(body.cost),
  price: Number(body.price),
  active: body.active === true,
  taxable: body.taxable === true,
  online: body.online === true,
  products: Array.isArray(body.products) ? (body.products as { productId?: unknown; quantity?: unknown }[]).map((entry) => ({ productId: Number(entry.productId), quantity: Number(entry.quantity) })) : [],
})

const classification = (rows: readonly { id: number; name: string }[], idField: string) => envelope({ fields: [idField, 'Description'], data: rows.map((row) => [row.id, row.name]) })

// A bulk call that gives every listed product the one chosen id.
const bulkAssign = (path: string, member: 'categoryId' | 'manufacturerId'): FakeRoute<CatalogueData> => ({
  method: 'POST',
  path,
  answer: (data, { body }) => {
    recorded(data, path, body)
    for (const item of data.products) if (idsOf(body).includes(item.id)) item[member] = Number(body[member])
    return envelope(null)
  },
})

// Routes over one part of the catalogue's state.
const scoped = <Part,>(routes: readonly FakeRoute<Part>[], part: (data: CatalogueData) => Part): FakeRoute<CatalogueData>[] =>
  routes.map((route) => ({ ...route, answer: (data, request) => route.answer(part(data), request) }))

const productRoutes: FakeRoute<CatalogueData>[] = [
  { method: 'GET', path: '/products', answer: (data) => envelope({ fields: ListFields, data: data.products.map((item) => listRow(data, item)) }) },
  { method: 'GET', path: '/categories', answer: (data) => classification(data.categories, 'CategoryId') },
  { method: 'GET', path: '/manufacturers', answer: (data) => classification(data.manufacturers, 'ManufacturerId') },
  { method: 'GET', path: '/departments', answer: (data) => classification(data.departments, 'DepartmentId') },
  {
    method: 'GET',
    path: '/products/universal-catalogue',
    answer: (data) => envelope(data.universal),
  },
  { method: 'POST', path: '/products/universal-catalogue/refresh', answer: (data) => envelope({ received: data.universal.length }) },
  {
    method: 'POST',
    path: '/products/bulk/settings',
    answer: (data, { body, path }) => {
      recorded(data, path, body)
      const ids = idsOf(body)
      for (const item of data.products.filter((candidate) => ids.includes(candidate.id))) {
        for (const key of SettingFlags) if (typeof body[key] === 'boolean') item[key] = body[key]
      }
      return envelope({ affected: ids.length })
    },
  },
  bulkAssign('/products/bulk/category', 'categoryId'),
  bulkAssign('/products/bulk/manufacturer', 'manufacturerId'),
  {
    method: 'POST',
    path: '/products/bulk/delete',
    answer: (data, { body, path }) => {
      recorded(data, path, body)
      for (const item of data.products) if (idsOf(body).includes(item.id)) item.active = false
      return envelope(null)
    },
  },
  {
    method: 'POST',
    path: '/products/merge',
    answer: (data, { body, path }) => {
      recorded(data, path, body)
      const sources = idsOf(body, 'sourceProductIds')
      for (const item of data.products) if (sources.includes(item.id)) item.active = false
      return envelope({ stockTransferred: sources.length * 6 })
    },
  },
  {
    method: 'POST',
    path: '/products',
    answer: (data, { body, path }) => {
      recorded(data, path, body)
      if (data.products.some((item) => item.code === body.code)) return problem(409, 'A product with this code already exists.')
      const id = Math.max(...data.products.map((item) => item.id)) + 1
      data.products.push(
        product(id, String(body.code), String(body.description), Number(body.price), Number(body.cost), {
          unit: String(body.unit),
          categoryId: Number(body.categoryId),
          manufacturerId: Number(body.manufacturerId),
          taxable: body.taxable === true,
          markup: Number(body.markup),
          tagItemIds: Array.isArray(body.tagItemIds) ? body.tagItemIds.map(Number) : [],
          expenseCategoryId: body.expenseCategoryId === null ? null : Number(body.expenseCategoryId),
          brandId: Number(body.brandId ?? 0),
        }),
      )
      return envelope(id)
    },
  },
  {
    method: 'GET',
    path: '/products/:id/all-prices',
    answer: (data, { params }) => {
      const item = found(data, params.id)
      if (!item) return problem(404, 'Product not found')
      const defined = definitionsOf(data.pricing, item)
      return envelope({ productId: item.id, costPrice: item.costPrice, markup: item.markup, price: item.price, ...defined, profiles: [...item.profiles, ...defined.profiles] })
    },
  },
  {
    method: 'PATCH',
    path: '/products/:id/prices',
    answer: (data, { params, body, path }) => {
      recorded(data, path, body)
      const item = found(data, params.id)
      if (!item) return problem(404, 'Product not found')
      for (const change of Array.isArray(body.prices) ? (body.prices as { type?: unknown; newPrice?: unknown; markup?: unknown; profileId?: unknown; label?: unknown }[]) : []) {
        if (change.type === 0) item.costPrice = Number(change.newPrice)
        if (change.type === 1) Object.assign(item, { price: Number(change.newPrice), markup: Number(change.markup) })
        const profile = change.type === 3 ? item.profiles.find((entry) => entry.profileId === Number(change.profileId) || entry.description === change.label) : undefined
        if (profile) profile.price = Number(change.newPrice)
      }
      return envelope(null)
    },
  },
  {
    method: 'POST',
    path: '/products/bulk/markup',
    answer: (data, { body, path }) => {
      recorded(data, path, body)
      const value = Number(body.value)
      for (const item of data.products.filter((candidate) => idsOf(body).includes(candidate.id))) {
        if (body.markupType === 'Percentage') item.price = Math.round(item.costPrice * (1 + value / 100) * 100) / 100
        if (body.markupType === 'Fixed') item.price = value
        if (body.markupType === 'PercentagePrice') item.price = Math.round(item.price * (1 + value / 100) * 100) / 100
      }
      return envelope(null)
    },
  },
  { method: 'GET', path: '/products/:id/tracker', answer: () => envelope([]) },
  {
    method: 'GET',
    path: '/products/:id',
    answer: (data, { params }) => {
      const item = found(data, params.id)
      if (!item) return problem(404, 'Product not found')
      return envelope({
        ...item,
        productId: item.id,
        category: nameOf(data.categories, item.categoryId),
        manufacturer: nameOf(data.manufacturers, item.manufacturerId),
        department: nameOf(data.departments, item.departmentId),
        updatedBy: 'admin',
        updatedOn: '2026-03-02T10:15:00',
        storeSettings: [],
      })
    },
  },
  {
    method: 'PUT',
    path: '/products/:id',
    answer: (data, { params, body, path }) => {
      recorded(data, path, body)
      const item = found(data, params.id)
      if (!item) return problem(404, 'Product not found')
      Object.assign(item, {
        code: String(body.code),
        description: String(body.description),
        unit: String(body.unit),
        categoryId: Number(body.categoryId),
        manufacturerId: Number(body.manufacturerId),
        brandId: Number(body.brandId ?? 0),
        expenseCategoryId: body.expenseCategoryId === null ? null : Number(body.expenseCategoryId),
        ...(Array.isArray(body.tagItemIds) ? { tagItemIds: body.tagItemIds.map(Number) } : {}),
      })
      return envelope(item.id)
    },
  },
  {
    method: 'DELETE',
    path: '/products/:id',
    answer: (data, { params, path }) => {
      recorded(data, path, null)
      const item = found(data, params.id)
      if (item) item.active = false
      return envelope(null)
    },
  },
  {
    method: 'PATCH',
    path: '/products/:id/status',
    answer: (data, { params, body, path }) => {
      recorded(data, path, body)
      const item = found(data, params.id)
      // The status travels as the bare JSON boolean; the route sees it as the body.
      if (item) item.active = (body as unknown) === true || (body as { value?: unknown }).value === true
      return envelope(null)
    },
  },
  {
    method: 'PATCH',
    path: '/products/:id/set-attribute',
    answer: (data, { params, body, path }) => {
      recorded(data, path, body)
      const item = found(data, params.id)
      const key = String(body.attribute).charAt(0).toLowerCase() + String(body.attribute).slice(1)
      if (item && key in item) Object.assign(item, { [key]: body.value === true })
      return envelope(null)
    },
  },
  {
    method: 'PUT',
    path: '/products/:id/universal-link',
    answer: (data, { params, body, path }) => {
      recorded(data, path, body)
      const item = found(data, params.id)
      if (item) item.quillmarId = Number(body.universalProductId)
      return envelope(null)
    },
  },
  {
    method: 'DELETE',
    path: '/products/:id/universal-link',
    answer: (data, { params, path }) => {
      recorded(data, path, null)
      const item = found(data, params.id)
      if (item) item.quillmarId = 0
      return envelope(null)
    },
  },
  {
    method: 'GET',
    path: '/services',
    answer: (data) =>
      envelope({
        fields: ['Id', 'Code', 'Description', 'DepartmentId', 'Department', 'Cost', 'Price', 'Active', 'Taxable', 'Online'],
        data: data.services.map((item) => [item.id, item.code, item.description, item.departmentId, nameOf(data.departments, item.departmentId), item.cost, item.price, item.active ? 'True' : 'False', flag(item.taxable), flag(item.online)]),
      }),
  },
  {
    method: 'GET',
    path: '/services/:id',
    answer: (data, { params }) => {
      const item = data.services.find((entry) => entry.id === Number(params.id))
      if (!item) return problem(404, 'Service not found')
      return envelope({
        ...item,
        department: nameOf(data.departments, item.departmentId),
        products: item.products.map((attached) => {
          const stocked = found(data, String(attached.productId))
          return { ...attached, code: stocked?.code ?? '', description: stocked?.description ?? '', allowFractions: flag(stocked?.allowFractions ?? false) }
        }),
      })
    },
  },
  {
    method: 'POST',
    path: '/services',
    answer: (data, { body, path }) => {
      recorded(data, path, body)
      if (data.services.some((item) => item.code === body.code)) return problem(409, 'A service with this code already exists.')
      const id = Math.max(0, ...data.services.map((item) => item.id)) + 1
      data.services.push({ id, ...serviceOf(body) })
      return envelope(id)
    },
  },
  {
    method: 'PUT',
    path: '/services/:id',
    answer: (data, { params, body, path }) => {
      recorded(data, path, body)
      const item = data.services.find((entry) => entry.id === Number(params.id))
      if (!item) return problem(404, 'Service not found')
      Object.assign(item, serviceOf(body))
      return envelope(item.id)
    },
  },
  ...scoped(stockRoutes, (data) => data.stock),
  ...scoped(imageRoutes, (data) => data.images),
  ...scoped(pricingRoutes, (data) => data.pricing),
]

// The brand image routes come first: `/brands/default-images` is not a brand
// id; the tag routes after the choices: `/custom-tags/items` is not a tag id.
export const catalogueRoutes: FakeRoute<CatalogueData>[] = [...brandImageRoutes, ...choiceRoutes(product), ...tagRoutes, ...productRoutes]
