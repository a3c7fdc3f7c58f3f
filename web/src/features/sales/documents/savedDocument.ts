import { z } from 'zod'

// Saved sales documents as the lists and the preview read them.

export const DocumentTypes = { Proforma: 0, PreSale: 1, Layaway: 2 } as const

export function documentTypeLabel(typeId: number | null): string {
  if (typeId === DocumentTypes.Proforma) return 'Proforma'
  if (typeId === DocumentTypes.PreSale) return 'Pre-Sale'
  if (typeId === DocumentTypes.Layaway) return 'Layaway'
  return 'Invoice'
}

const text = z.unknown().optional().transform((value) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : ''))
const amount = z.unknown().optional().transform((value) => (value === null || value === undefined || value === '' || !Number.isFinite(Number(value)) ? null : Number(value)))

const ListEntry = z.looseObject({
  id: z.unknown().optional(),
  invoiceNo: text,
  code: text,
  customer: z.unknown().optional(),
  customerName: text,
  phone: text,
  totalAmount: amount,
  enteredOn: text,
  itemCount: amount,
  items: z.array(z.unknown()).optional(),
  typeId: amount,
  enteredBy: text,
  customerId: z.unknown().optional(),
  profileId: amount,
})

export interface SavedDocumentEntry {
  id: string
  invoiceNo: string
  customer: string
  phone: string
  totalAmount: number
  enteredOn: string
  itemCount: number
  typeId: number | null
  enteredBy: string
  isLayaway: boolean
  layawayId: number | string | null
}

const customerName = (entry: z.output<typeof ListEntry>): string => {
  if (typeof entry.customer === 'string') return entry.customer
  if (typeof entry.customer === 'object' && entry.customer !== null && 'name' in entry.customer && typeof entry.customer.name === 'string') return entry.customer.name
  return entry.customerName
}

export function readEntries(values: readonly unknown[], layaways: boolean): SavedDocumentEntry[] {
  return values.flatMap((value) => {
    const parsed = ListEntry.safeParse(value)
    if (!parsed.success) return []
    const entry = parsed.data
    const ownId = text.parse(entry.id)
    return [
      {
        id: layaways ? `la-${ownId}` : ownId,
        invoiceNo: entry.invoiceNo || entry.code,
        customer: customerName(entry),
        phone: entry.phone,
        totalAmount: entry.totalAmount ?? 0,
        enteredOn: entry.enteredOn,
        itemCount: entry.itemCount ?? entry.items?.length ?? 0,
        typeId: layaways ? DocumentTypes.Layaway : entry.typeId,
        enteredBy: entry.enteredBy,
        isLayaway: layaways,
        layawayId: layaways ? ownId : null,
      },
    ]
  })
}

export function matchesSearch(entry: SavedDocumentEntry, search: string): boolean {
  const needle = search.trim().toLowerCase()
  return [entry.invoiceNo, entry.customer, entry.enteredBy, entry.phone].some((field) => field.toLowerCase().includes(needle))
}

// One line of a full saved document.
export interface DocumentItem {
  // Its place among the document's lines as saved.
  index: number
  key: string
  itemId: number | string | null
  description: string
  code: string
  unit: string
  type: unknown
  quantity: number
  price: number
  currentStock: number | null
  totalStock: number | null
}

const Item = z.looseObject({
  key: text,
  productKey: text,
  itemId: z.union([z.number(), z.string()]).nullish().catch(null),
  description: text,
  name: text,
  code: text,
  unit: text,
  type: z.unknown().optional(),
  quantity: amount,
  price: amount,
  sellingPrice: amount,
  currentStock: amount,
  totalStock: amount,
  totalQuantity: amount,
})

export interface FullDocument {
  invoiceNo: string
  typeId: number | null
  customer: string
  enteredBy: string
  enteredOn: string
  items: DocumentItem[]
  merged: boolean
  // The reply as it came, for the cart's own reader.
  source: unknown
}

const Full = z.looseObject({
  invoiceNo: text,
  code: text,
  typeId: amount,
  customer: z.unknown().optional(),
  customerName: text,
  enteredBy: text,
  enteredOn: text,
  items: z.array(Item).catch([]),
  _isMerged: z.unknown().optional(),
})

export function readFullDocument(value: unknown, typeId: number | null): FullDocument {
  const document = Full.parse(value)
  return {
    invoiceNo: document.invoiceNo || document.code,
    typeId: document.typeId ?? typeId,
    customer: customerName({ ...document, phone: '', totalAmount: null, itemCount: null, profileId: null }),
    enteredBy: document.enteredBy,
    enteredOn: document.enteredOn,
    merged: document._isMerged === true,
    source: value,
    items: document.items.map((item, index) => ({
      index,
      key: item.key || item.productKey,
      itemId: item.itemId ?? null,
      description: item.description || item.name,
      code: item.code,
      unit: item.unit,
      type: item.type,
      quantity: item.quantity ?? 0,
      price: item.sellingPrice ?? item.price ?? 0,
      currentStock: item.currentStock,
      totalStock: item.totalStock ?? item.totalQuantity,
    })),
  }
}
