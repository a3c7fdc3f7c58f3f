import type { PriceProfile } from '../salesModel.ts'
import type { SalesProduct } from '../salesProduct.ts'
import { isService, RecalledType, type CartLine, type RecalledDocument } from './cartLine.ts'
import type { CartState } from './cartState.ts'
import type { DocumentLine, LoadedDocument } from './recalledDocument.ts'

// Saved documents recalled into the cart, one or several merged.

export const LayawayStock = 999

export interface RecalledCart {
  lines: CartLine[]
  recalled: RecalledDocument
  customer: { id: number | string; name: string } | null
  message: string
  // The catalogue's multi-selection after loading (a layaway selects its lines).
  selection?: string[]
}

// The cart after a recall: the document's lines, its header and customer.
export const withRecalled = (current: CartState, result: RecalledCart): CartState => ({
  ...current,
  lines: result.lines,
  recalled: result.recalled,
  customer: result.customer ?? current.customer,
  selection: result.selection ?? [],
})

interface CatalogueMatch {
  byKey: Map<string, SalesProduct>
  byItem: Map<string, SalesProduct>
}

const matchOf = (catalogue: readonly SalesProduct[]): CatalogueMatch => ({
  byKey: new Map(catalogue.map((product) => [product.id, product])),
  byItem: new Map(catalogue.map((product) => [`${String(product.type)}:${String(product.itemId)}`, product])),
})

function productFor(line: DocumentLine, match: CatalogueMatch): SalesProduct | undefined {
  return match.byKey.get(line.key) ?? match.byItem.get(`${String(line.type)}:${String(line.itemId)}`)
}

function keyOf(line: DocumentLine, match: CatalogueMatch): string {
  if (line.key !== '') return line.key
  return productFor(line, match)?.id ?? `${String(line.type)}-${String(line.itemId ?? '')}`
}

// A document's lines with the same product key become one, their quantities added.
function mergeByKey<Line extends { quantity: number }>(lines: readonly Line[], key: (line: Line) => string): Line[] {
  const merged = new Map<string, Line>()
  for (const line of lines) {
    const id = key(line)
    const held = merged.get(id)
    merged.set(id, held ? { ...held, quantity: held.quantity + line.quantity } : line)
  }
  return [...merged.values()]
}

export function loadedMessage(count: number, invoiceNo: string): string {
  return `Loaded ${String(count)} item(s) from ${invoiceNo}`
}

// The fields every recalled line takes from the document line as they are.
function documentLine(line: DocumentLine, key: string): Omit<CartLine, 'price' | 'sellingPrice'> {
  return {
    id: key,
    productKey: key,
    itemId: line.itemId,
    type: line.type,
    description: line.description,
    name: line.description,
    code: line.code,
    unit: line.unit,
    taxable: line.taxable,
    quantity: line.quantity,
    priceAdjusted: line.priceAdjusted,
    wholesaleId: line.wholesaleId,
    existingId: 0,
    discountAmount: 0,
    ...(line.type === 'Combo' ? { isCombo: true, comboItems: line.comboItems } : {}),
  }
}

// A layaway's lines come back as the cart saved them.
function layawayLine(line: DocumentLine, key: string): CartLine {
  const price = line.sellingPrice ?? line.price
  return {
    ...documentLine(line, key),
    price: line.price,
    sellingPrice: price,
    effectivePrice: price,
    currentStock: line.currentStock ?? LayawayStock,
    totalStock: line.totalStock ?? LayawayStock,
    totalQuantity: line.totalStock ?? LayawayStock,
    image: line.image || undefined,
  }
}

export function recallLayaway(document: LoadedDocument, catalogue: readonly SalesProduct[]): RecalledCart {
  const match = matchOf(catalogue)
  const lines = document.lines.map((line) => layawayLine(line, keyOf(line, match)))
  return {
    lines,
    recalled: { ...document.header, invoiceId: 0, typeId: RecalledType.Layaway },
    customer: document.customer,
    message: loadedMessage(lines.length, document.header.invoiceNo),
    selection: lines.map((line) => line.id),
  }
}

export type MergeOutcome = { ok: true; document: LoadedDocument; skipped: string | null } | { ok: false; message: string }

// Several documents loaded together: failures are counted and skipped, the
// first one loaded gives the header, lines of one product add up.
export function mergeDocuments(results: readonly PromiseSettledResult<LoadedDocument>[]): MergeOutcome {
  const loaded = results.flatMap((result) => (result.status === 'fulfilled' ? [result.value] : []))
  const failed = results.length - loaded.length
  if (loaded.length === 0) return { ok: false, message: `Failed to load ${String(failed)} invoice(s). No items to preview.` }
  const withStock = loaded.flatMap((document) =>
    document.lines.map((line) =>
      document.header.typeId === RecalledType.Layaway ? { ...line, currentStock: line.currentStock ?? LayawayStock, totalStock: line.totalStock ?? LayawayStock } : line,
    ),
  )
  const lines = mergeByKey(withStock, (line) => (line.key !== '' ? line.key : `${String(line.type)}-${String(line.itemId ?? '')}`))
  if (lines.length === 0) return { ok: false, message: 'No items found in the selected invoices.' }
  const first = loaded[0]
  const invoices = loaded.filter((document) => document.header.typeId !== RecalledType.Layaway).map((document) => document.header.invoiceId)
  const layaways = loaded.flatMap((document) => (document.header.typeId === RecalledType.Layaway && document.header.layawayId ? [document.header.layawayId] : []))
  return {
    ok: true,
    document: {
      header: { ...first.header, typeId: first.header.typeId === RecalledType.Layaway ? RecalledType.PreSale : first.header.typeId, _invoiceIds: invoices, _layawayIds: layaways },
      lines,
      customer: first.customer,
    },
    skipped: failed > 0 ? `${String(failed)} invoice(s) failed to load and were skipped.` : null,
  }
}

export interface DocumentRecallContext {
  catalogue: readonly SalesProduct[]
  // The profile in effect before the document's own is taken.
  currentProfile: PriceProfile
  checkStock: boolean
  // The pro-forma screen editing one saved invoice keeps each invoice line apart.
  separateInvoiceLines: boolean
}

export function documentProfile(profileId: number, current: PriceProfile): PriceProfile {
  if (profileId === current.id) return { id: profileId, description: current.description }
  return profileId > 0 ? { id: profileId, description: `Price profile ${String(profileId)}` } : { id: 0, description: 'None' }
}

const available = (line: DocumentLine, checkStock: boolean): boolean =>
  !checkStock || line.type === 'Combo' || isService(line) || line.currentStock === null || line.currentStock > 0

// A pre-sale, pro-forma or merged recall loaded into the cart.
export function recallDocument(document: LoadedDocument, context: DocumentRecallContext): RecalledCart & { profile: PriceProfile } {
  const match = matchOf(context.catalogue)
  const { header } = document
  const catalogueWins = !(header.wholesale ?? false) && context.currentProfile.id === header.profileId
  const keyed = document.lines.filter((line) => available(line, context.checkStock)).map((line) => ({ line, key: keyOf(line, match) }))
  const separate = context.separateInvoiceLines && !header._invoiceIds
  const grouped = separate ? keyed : mergeByKey(keyed.map(({ line, key }) => ({ ...line, key })), (line) => line.key).map((line) => ({ line, key: line.key }))
  const lines = grouped.map(({ line, key }): CartLine => {
    const product = productFor(line, match)
    const price = catalogueWins && !line.priceAdjusted && product ? product.sellingPrice || product.price : line.price
    return {
      ...documentLine(line, key),
      id: separate ? `${key}:invoice-line:${String(line.lineId)}` : key,
      existingId: separate ? line.lineId : 0,
      costPrice: product?.costPrice,
      watched: product?.watched,
      price,
      sellingPrice: price,
      effectivePrice: line.price,
      recalledPrice: line.price,
      recalledProfileId: header.profileId,
      currentStock: line.currentStock ?? product?.currentStock ?? 0,
      totalStock: line.totalStock ?? product?.totalStock ?? 0,
      totalQuantity: line.totalStock ?? product?.totalStock ?? 0,
      image: line.image || product?.image,
    }
  })
  return {
    lines,
    recalled: header,
    customer: document.customer,
    profile: documentProfile(header.profileId, context.currentProfile),
    message: loadedMessage(lines.length, header.invoiceNo),
  }
}

export interface RedirectTarget {
  path: string
  label: string
}

export interface RedirectContext {
  // The screen completes sales ("checkout") or saves documents ("save").
  mode: 'checkout' | 'save'
  wholesaleScreen: boolean
  invoiceType?: 'PreSales' | 'Proforma' | null
}

const Wholesale: RedirectTarget = { path: '/sales/sales/wholesales', label: 'Wholesale Sales' }
const Sales: RedirectTarget = { path: '/sales/sales/index', label: 'Sales' }
const PreSale: RedirectTarget = { path: '/sales/sales/presales', label: 'Pre-Sale' }
const Proforma: RedirectTarget = { path: '/sales/sales/generateinvoice', label: 'Proforma Invoice' }

// Where a recalled document of another kind opens, or null to stay here.
export function redirectFor(header: RecalledDocument, screen: RedirectContext): RedirectTarget | null {
  const wholesale = header.wholesale === true
  const { typeId } = header
  if (screen.mode === 'save' && screen.invoiceType === 'PreSales' && typeId === RecalledType.PreSale && !wholesale) return null
  if (screen.mode === 'save' && screen.invoiceType === 'Proforma' && typeId === RecalledType.Proforma) return null
  if (screen.mode === 'checkout' && wholesale === screen.wholesaleScreen) return null
  if (screen.mode === 'checkout' && (typeId === RecalledType.Proforma || typeId === RecalledType.PreSale)) return wholesale ? Wholesale : Sales
  if (typeId === RecalledType.PreSale) return wholesale ? Wholesale : PreSale
  if (typeId === RecalledType.Proforma) return Proforma
  return wholesale ? Wholesale : Sales
}

export const redirectingText = (target: RedirectTarget): string => `Redirecting to ${target.label}...`
