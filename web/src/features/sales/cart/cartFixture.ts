import type { SalesProduct } from '../salesProduct.ts'

// A catalogue product for the cart's tests, from the fields a case cares about.
export function product(fields: Partial<SalesProduct> & { id: string }): SalesProduct {
  const price = fields.sellingPrice ?? fields.price ?? 100
  const stock = fields.currentStock ?? fields.quantity ?? 10
  return {
    itemId: Number(fields.id.replace(/\D/g, '')) || 1,
    type: 0,
    universalId: '',
    code: fields.id.toUpperCase(),
    sku: '',
    description: fields.name ?? fields.description ?? `Product ${fields.id}`,
    name: fields.name ?? fields.description ?? `Product ${fields.id}`,
    genericName: '',
    barcode: '',
    productType: '',
    unit: 'pcs',
    costPrice: 0,
    packedQuantity: 0,
    wholesaleId: 0,
    wholesaleQuantity: 1,
    allowFractions: false,
    taxable: false,
    watched: false,
    isRemoved: false,
    inStock: stock > 0,
    legacyImage: '',
    image: '',
    imageFileName: '',
    manufacturerId: 0,
    manufacturer: '',
    categoryId: 0,
    category: '',
    departmentId: 0,
    department: '',
    totalQuantity: fields.totalStock ?? stock,
    totalStock: fields.totalStock ?? stock,
    ...fields,
    sellingPrice: price,
    price,
    quantity: stock,
    currentStock: stock,
  }
}
