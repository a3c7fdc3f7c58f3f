import { z } from 'zod'
import { camelFirst, idList, listFlag, number0, numberOrNull, text, textOrNull } from './wireRecord.ts'

export interface ProductFlags {
  allowFractions: boolean
  taxable: boolean
  watched: boolean
  online: boolean
  rawMaterial: boolean
  produce: boolean
  roomConsumable: boolean
  active: boolean
}

export interface ProductSummary extends ProductFlags {
  id: number
  universalId: string
  code: string
  description: string
  hasProductDetails: boolean
  costPrice: number
  markup: number
  price: number
  margin: number
  profit: number
  unit: string
  manufacturerId: number
  manufacturer: string
  categoryId: number
  category: string
  departmentId: number
  department: string
  brandId: number
  brand: string
  genericName: string
  reorderLevel: number
  orderQuantity: number
  tags: string
  tagItemIds: number[]
  validity: number | null
  lastDate: string | null
  imageUrl: string
  quillmarId: number
  quillmarNum: number
  quillmarDen: number
}

const summaryFields = {
  universalId: text,
  code: text,
  description: text,
  hasProductDetails: listFlag,
  costPrice: number0,
  markup: number0,
  price: number0,
  margin: number0,
  profit: number0,
  unit: text,
  manufacturerId: number0,
  manufacturer: text,
  categoryId: number0,
  category: text,
  departmentId: number0,
  department: text,
  brandId: number0,
  brand: text,
  allowFractions: listFlag,
  genericName: text,
  taxable: listFlag,
  watched: listFlag,
  online: listFlag,
  rawMaterial: listFlag,
  produce: listFlag,
  roomConsumable: listFlag,
  active: listFlag,
  reorderLevel: number0,
  orderQuantity: number0,
  tags: text,
  tagItemIds: idList,
  validity: numberOrNull,
  lastDate: textOrNull,
  imageUrl: text,
  quillmarId: number0,
  quillmarNum: number0,
  quillmarDen: number0,
}

// One row of the product list; the wire names are PascalCase (`ProductId`).
export const ProductSummaryRow = z.preprocess(
  camelFirst,
  z.object({ productId: number0, ...summaryFields }).transform(({ productId, ...row }): ProductSummary => ({ id: productId, ...row })),
)

export const ProductSummaryList = z.array(ProductSummaryRow)

export interface StoreSetting {
  id: number
  productId: number
  storeId: number
  storeName: string
  reorderQuantity: number
  shelfCapacity: number
  transferFactor: number
}

export interface ProductDetail extends Omit<ProductSummary, 'brandId'> {
  brandId: number | null
  brandCode: string
  globalDescription: string
  productDetails: string
  expenseCategoryId: number | null
  expenseCategory: string
  recurringQty: number
  universalProduct: Record<string, unknown> | null
  updatedBy: string
  updatedOn: string | null
  storeSettings: StoreSetting[]
}

const StoreSettingRecord = z.preprocess(
  camelFirst,
  z.looseObject({ id: number0, productId: number0, storeId: number0, storeName: text, reorderQuantity: number0, shelfCapacity: number0, transferFactor: number0 }),
)

// A detail flag: absent means the default (active true, the others false).
const detailFlag = (otherwise: boolean) => z.unknown().optional().transform((value) => (value === undefined || value === null ? otherwise : value === true || value === '1' || value === 'True' || value === 'true'))

export const ProductDetailRecord = z.preprocess(
  camelFirst,
  z
    .object({
      productId: numberOrNull,
      id: numberOrNull,
      ...summaryFields,
      allowFractions: detailFlag(false),
      taxable: detailFlag(false),
      watched: detailFlag(false),
      online: detailFlag(false),
      rawMaterial: detailFlag(false),
      produce: detailFlag(false),
      roomConsumable: detailFlag(false),
      active: detailFlag(true),
      hasProductDetails: detailFlag(false),
      brandId: numberOrNull,
      brandCode: text,
      globalDescription: text,
      productDetails: text,
      expenseCategoryId: numberOrNull,
      expenseCategory: text,
      recurringQty: number0,
      universalProduct: z.unknown().optional().transform((value) => (typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : null)),
      updatedBy: text,
      updatedOn: textOrNull,
      storeSettings: z.array(StoreSettingRecord).catch([]),
    })
    .transform(({ productId, id, ...rest }): ProductDetail => ({ ...rest, id: id ?? productId ?? 0 })),
)

export interface UniversalProduct {
  id: number
  code: string
  description: string
  unit: string
  genericName: string
  manufacturer: string
  tags: string
}

export const UniversalProductList = z.array(
  z.preprocess(camelFirst, z.looseObject({ id: number0, code: text, description: text, unit: text, genericName: text, manufacturer: text, tags: text })),
)

export interface ServiceProduct {
  productId: number
  code: string
  description: string
  quantity: number
  allowFractions: boolean
}

export interface ServiceItem {
  id: number
  code: string
  description: string
  departmentId: number
  department: string
  cost: number
  price: number
  active: boolean
  taxable: boolean
  online: boolean
  tags: string
  updatedBy: string
  updatedOn: string | null
  products: ServiceProduct[]
}

const ServiceProductRecord = z.preprocess(camelFirst, z.looseObject({ productId: number0, code: text, description: text, quantity: number0, allowFractions: listFlag }))

export const ServiceItemRecord = z.preprocess(
  camelFirst,
  z.looseObject({
    id: number0,
    code: text,
    description: text,
    departmentId: number0,
    department: text,
    cost: number0,
    price: number0,
    active: listFlag,
    taxable: listFlag,
    online: listFlag,
    tags: text,
    updatedBy: text,
    updatedOn: textOrNull,
    products: z.array(ServiceProductRecord).catch([]),
  }),
)

export const ServiceItemList = z.array(ServiceItemRecord)

export interface TrackerRow {
  date: string
  type: string
  remarks: string
  storeId: number
  store: string
  quantityIn: number
  quantityOut: number
  balance: number
}

export const TrackerRows = z.array(
  z.preprocess(
    camelFirst,
    z
      .looseObject({ date: text, transDate: text, type: text, transType: text, remarks: text, storeId: number0, storeName: text, store: text, qtyIn: number0, in: number0, qtyOut: number0, out: number0, balance: number0 })
      .transform((row): TrackerRow => ({
        date: row.date || row.transDate,
        type: row.type || row.transType,
        remarks: row.remarks,
        storeId: row.storeId,
        store: row.storeName || row.store,
        quantityIn: row.qtyIn || row.in,
        quantityOut: row.qtyOut || row.out,
        balance: row.balance,
      })),
  ),
)

// A category, department or manufacturer as the lists and pickers show it.
export interface Classification {
  id: number
  name: string
  departmentId: number
}

export const ClassificationList = (idMember: 'categoryId' | 'manufacturerId' | 'departmentId') =>
  z.array(
    z.preprocess(
      camelFirst,
      z
        .looseObject({ id: numberOrNull, categoryId: numberOrNull, manufacturerId: numberOrNull, departmentId: numberOrNull, description: text, name: text })
        .transform((row): Classification => ({ id: row[idMember] ?? row.id ?? 0, name: row.description || row.name, departmentId: row.departmentId ?? 0 })),
    ),
  )

// An expense category a product's consumable use is booked to.
export interface ExpenseCategory {
  id: number
  description: string
}

export const ExpenseCategoryList = z.array(
  z.preprocess(camelFirst, z.looseObject({ itemId: number0, description: text }).transform((row): ExpenseCategory => ({ id: row.itemId, description: row.description }))),
)
