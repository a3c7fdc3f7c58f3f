import { z } from 'zod'
import { readReply } from '../../../platform/api/readReply.ts'
import { RecalledType, type RecalledDocument } from './cartLine.ts'

// A saved invoice, pre-sale or layaway as the service gives it back, read
// into the header and lines the cart recalls.

const text = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
const number = (fallback: number) => z.unknown().optional().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? fallback : Number(value)))
const optionalNumber = z.unknown().optional().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? null : Number(value)))
const flag = z.unknown().optional().transform((value) => value === true || value === 1 || value === '1')

const Line = z
  .looseObject({
    id: z.unknown().optional(),
    productKey: z.unknown().optional(),
    productId: z.unknown().optional(),
    itemId: z.unknown().optional(),
    description: text,
    name: text,
    code: text,
    unit: text,
    quantity: number(0),
    price: number(0),
    sellingPrice: optionalNumber,
    type: z.unknown().optional(),
    taxable: flag,
    wholeSaleId: optionalNumber,
    wholesaleId: optionalNumber,
    priceAdjusted: flag,
    currentStock: optionalNumber,
    totalStock: optionalNumber,
    totalQuantity: optionalNumber,
    imageFileName: text,
    image: text,
    isCombo: flag,
    comboItems: z.array(z.looseObject({ productId: z.unknown().optional(), quantity: number(0), name: text, price: number(0) })).catch([]),
  })
  .transform((line) => ({
    lineId: optionalNumber.parse(line.id) ?? 0,
    key: [line.productKey, line.productId].map((value) => text.parse(value)).find((value) => value !== '') ?? '',
    itemId: (line.itemId ?? null) as number | string | null,
    description: line.description || line.name,
    code: line.code,
    unit: line.unit,
    quantity: line.quantity,
    price: line.price,
    sellingPrice: line.sellingPrice,
    type: line.type === 'Combo' || line.isCombo ? ('Combo' as const) : (optionalNumber.parse(line.type) ?? 0),
    taxable: line.taxable,
    wholesaleId: line.wholeSaleId ?? line.wholesaleId,
    priceAdjusted: line.priceAdjusted,
    currentStock: line.currentStock,
    totalStock: line.totalStock ?? line.totalQuantity,
    imageFileName: line.imageFileName,
    image: line.image,
    comboItems: line.comboItems.map((item) => ({ productId: item.productId as number | string, quantity: item.quantity, name: item.name, price: item.price })),
  }))
export type DocumentLine = z.output<typeof Line>

const Customer = z.looseObject({ id: z.unknown().optional(), name: text })

const Document = z.looseObject({
  id: z.unknown().optional(),
  invoiceId: z.unknown().optional(),
  invoiceNo: text,
  code: text,
  profileId: number(0),
  storeId: z.unknown().optional(),
  store: z.unknown().optional(),
  typeId: optionalNumber,
  customerId: z.unknown().optional(),
  customerName: text,
  customer: z.unknown().optional(),
  wholesale: flag,
  isWholesale: flag,
  items: z.array(Line).catch([]),
})

export interface LoadedDocument {
  header: RecalledDocument
  lines: DocumentLine[]
  customer: { id: number | string; name: string } | null
}

function customerOf(document: z.output<typeof Document>): LoadedDocument['customer'] {
  const given = Customer.safeParse(document.customer)
  const id = given.success ? given.data.id : document.customerId
  const name = given.success ? given.data.name : typeof document.customer === 'string' ? document.customer : document.customerName
  if (id === null || id === undefined || id === '' || name === '') return null
  return { id: id as number | string, name }
}

export function readDocument(value: unknown, kind: 'invoice' | 'layaway'): LoadedDocument {
  const document = readReply(Document, value, kind === 'layaway' ? 'Layaway' : 'Invoice')
  const customer = customerOf(document)
  const own = optionalNumber.parse(document.id) ?? 0
  const code = document.invoiceNo || document.code
  const header: RecalledDocument =
    kind === 'layaway'
      ? { layawayId: own, invoiceId: 0, invoiceNo: code, profileId: document.profileId, typeId: RecalledType.Layaway }
      : {
          invoiceId: optionalNumber.parse(document.invoiceId) ?? own,
          invoiceNo: code,
          profileId: document.profileId,
          typeId: document.typeId ?? RecalledType.PreSale,
          layawayId: null,
        }
  return {
    header: {
      ...header,
      storeId: (document.storeId ?? null) as number | string | null,
      store: typeof document.store === 'string' ? document.store : null,
      customerId: customer?.id ?? null,
      customer: customer?.name ?? null,
      wholesale: document.wholesale || document.isWholesale,
    },
    lines: document.items,
    customer,
  }
}
