// Where a parked purchase says its store and supplier. Newer drafts carry the
// supplier and supply date in their own members and the store name as the
// customer text; older ones packed them into the customer text, as JSON or as
// parts joined by "|".

export interface ParkedPurchase {
  customerText: string
  supplierName: string | null
  supplyDate: string | null
  storeId: number | null
  customerId: number | null
}

export interface PurchaseParties {
  storeName: string
  storeId: number | null
  supplierId: number | null
  supplierName: string
  supplyDate: string
}

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '')

const wholeId = (value: string | undefined): number | null => {
  if (value === undefined || value.trim() === '') return null
  const id = Number(value.trim())
  return Number.isInteger(id) && id > 0 ? id : null
}

function jsonParts(customerText: string): Record<string, unknown> | null {
  if (!customerText.trim().startsWith('{')) return null
  try {
    const value: unknown = JSON.parse(customerText)
    return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null
  } catch {
    return null
  }
}

function fromText(customerText: string): Omit<PurchaseParties, 'supplierId'> {
  const json = jsonParts(customerText)
  if (json) return { storeName: text(json.storeName), storeId: null, supplierName: text(json.supplierName), supplyDate: text(json.supplyDate) }
  const parts = customerText.split('|')
  if (parts.length >= 4) return { storeName: parts[0] ?? '', storeId: null, supplierName: parts[2] ?? '', supplyDate: parts[3] ?? '' }
  return { storeName: parts[0] ?? '', storeId: wholeId(parts[2]), supplierName: '', supplyDate: '' }
}

export function purchaseParties(draft: ParkedPurchase): PurchaseParties {
  const own = (draft.supplierName ?? '') !== '' || (draft.supplyDate ?? '') !== ''
  const read = own ? { storeName: draft.customerText, storeId: null, supplierName: draft.supplierName ?? '', supplyDate: draft.supplyDate ?? '' } : fromText(draft.customerText)
  return {
    ...read,
    storeId: draft.storeId !== null && draft.storeId > 0 ? draft.storeId : read.storeId,
    supplierId: draft.customerId !== null && draft.customerId !== 0 ? draft.customerId : null,
  }
}
