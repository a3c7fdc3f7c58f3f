import { mergeDocuments, readDocument, recallDocument, recallLayaway, redirectFor, type CartLine, type DocumentRecallContext, type LoadedDocument, type RecalledCart, type RecalledDocument, type RedirectTarget } from '../cart/index.ts'
import type { SalesProduct } from '../salesProduct.ts'
import type { PriceProfile } from '../salesModel.ts'
import type { LayawaySale } from '../salesService.ts'
import { loadFullDocument } from './savedDocumentsQueries.ts'
import type { DocumentItem, FullDocument, SavedDocumentEntry } from './savedDocument.ts'

// What a selling screen does with a saved document brought back to it.

export interface TillScreen {
  mode: 'checkout' | 'save'
  wholesaleScreen: boolean
  invoiceType: 'PreSales' | 'Proforma' | null
  checkStock: boolean
}

export type TillRecall =
  | { kind: 'layaway'; cart: RecalledCart }
  | { kind: 'document'; cart: RecalledCart & { profile: PriceProfile } }
  | { kind: 'redirect'; target: RedirectTarget; reply: unknown }

const isLayawayReply = (typeId: number | null): boolean => typeId === 2

// One document as the service gave it: a layaway replaces the cart, another
// kind opens on its own screen, the rest loads here.
export function recallAtTill(reply: unknown, typeId: number | null, screen: TillScreen, catalogue: readonly SalesProduct[], currentProfile: PriceProfile): TillRecall {
  if (isLayawayReply(typeId)) return { kind: 'layaway', cart: recallLayaway(readDocument(reply, 'layaway'), catalogue) }
  const document = readDocument(reply, 'invoice')
  const target = redirectFor(document.header, { mode: screen.mode, wholesaleScreen: screen.wholesaleScreen, invoiceType: screen.invoiceType })
  if (target !== null) return { kind: 'redirect', target, reply }
  return { kind: 'document', cart: recallDocument(document, contextOf(screen, catalogue, currentProfile)) }
}

const contextOf = (screen: TillScreen, catalogue: readonly SalesProduct[], currentProfile: PriceProfile): DocumentRecallContext => ({
  catalogue,
  currentProfile,
  checkStock: screen.checkStock,
  separateInvoiceLines: screen.mode === 'save' && screen.invoiceType === 'Proforma',
})

export interface MergedSelection {
  document: LoadedDocument
  preview: FullDocument
  skipped: string | null
}

// Several ticked documents loaded together and merged into one preview.
export async function mergeSelected(entries: readonly SavedDocumentEntry[], storeId: number | string): Promise<{ ok: true; merged: MergedSelection } | { ok: false; message: string }> {
  const results = await Promise.allSettled(
    entries.map(async (entry) => readDocument((await loadFullDocument(entry, storeId)).source, entry.isLayaway ? 'layaway' : 'invoice')),
  )
  const outcome = mergeDocuments(results)
  if (!outcome.ok) return outcome
  const codes = results.flatMap((result) => (result.status === 'fulfilled' ? [result.value.header.invoiceNo] : []))
  const { document } = outcome
  return {
    ok: true,
    merged: {
      document: { ...document, header: { ...document.header, invoiceNo: codes.join(' + ') } },
      preview: {
        invoiceNo: codes.join(' + '),
        typeId: document.header.typeId,
        customer: document.customer?.name ?? '',
        enteredBy: '',
        enteredOn: '',
        merged: true,
        source: null,
        items: document.lines.map((line, index) => ({
          index,
          key: line.key,
          itemId: line.itemId,
          description: line.description,
          code: line.code,
          unit: line.unit,
          type: line.type,
          quantity: line.quantity,
          price: line.sellingPrice ?? line.price,
          currentStock: line.currentStock,
          totalStock: line.totalStock,
        })),
      },
      skipped: outcome.skipped,
    },
  }
}

// The merged recall with only the lines chosen in its preview; it always loads here.
export function recallMerged(merged: MergedSelection, chosen: readonly DocumentItem[], screen: TillScreen, catalogue: readonly SalesProduct[], currentProfile: PriceProfile) {
  const keep = new Set(chosen.map((item) => item.index))
  const document = { ...merged.document, lines: merged.document.lines.filter((_line, index) => keep.has(index)) }
  return recallDocument(document, contextOf(screen, catalogue, currentProfile))
}

export interface LayawayCart {
  lines: readonly CartLine[]
  customer: { id: number | string; name: string } | null
  total: number
  recalled: RecalledDocument | null
}

// The cart as it is kept as a layaway: what its attempt key belongs to.
export function layawayOf(cart: LayawayCart): LayawaySale {
  return {
    customer: cart.customer,
    items: cart.lines,
    amount: cart.total,
    layawayId: cart.recalled?.typeId === 2 ? (cart.recalled.layawayId ?? null) : null,
  }
}

export const layawaySavedText = (code: string | null): string => (code === null || code === '' ? 'Layaway saved.' : `Layaway saved (${code}).`)
