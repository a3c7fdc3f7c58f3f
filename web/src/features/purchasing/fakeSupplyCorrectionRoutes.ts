import { envelope, problem, type FakeRoute } from '../../test/fakeRoute.ts'
import type { FakeSupplyItem, PurchasingData } from './fakePurchasingData.ts'

// The fake's corrections of a posted purchase, the purchase products they
// choose from, and the suppliers' standing terms. `termsRequired` names the
// purchases whose next correction without terms leaves money owed.

export const TermsRequiredCode = 'SupplyCorrection.PaymentTermsRequired'

const records = (value: unknown): Record<string, unknown>[] => (Array.isArray(value) ? value.filter((item): item is Record<string, unknown> => typeof item === 'object' && item !== null) : [])

function corrected(item: FakeSupplyItem, line: Record<string, unknown> | undefined): FakeSupplyItem {
  if (!line) return item
  const quantity = Number(line.quantity)
  const costPrice = Number(line.unitCost)
  const gross = quantity * costPrice
  return { ...item, productId: Number(line.productId), quantity, costPrice, gross, net: gross * (1 - Number(line.percentDiscount) / 100) }
}

export const supplyCorrectionRoutes: FakeRoute<PurchasingData>[] = [
  {
    method: 'PATCH',
    path: '/supplies/:id/correction',
    answer: (data, { params, body }) => {
      const supply = data.supplies.find((entry) => String(entry.JournalId) === params.id)
      if (!supply) return problem(404, 'This purchase no longer exists.')
      const hasTerms = typeof body.dueDate === 'string' || body.isSOR === true
      if (data.termsRequired.includes(supply.JournalId) && !hasTerms) return problem(400, 'This correction leaves a balance owed without payment terms.', TermsRequiredCode)
      const lines = records(body.items)
      const items = (data.supplyItems[supply.JournalId] ?? []).map((item) => corrected(item, lines.find((line) => Number(line.stockId) === item.stockId)))
      data.supplyItems[supply.JournalId] = items
      supply.Amount = items.reduce((total, item) => total + (item.net ?? 0), 0)
      supply.TransactorId = Number(body.supplierId)
      supply.Transactor = data.suppliers().find((supplier) => supplier.SupplierId === supply.TransactorId)?.Name ?? supply.Transactor
      if (typeof body.dueDate === 'string') supply.DueDate = `${body.dueDate.slice(0, 10)}T00:00:00`
      supply.IsEdited = true
      data.corrections.push({ supplyId: supply.JournalId, body })
      return envelope({ journalId: supply.JournalId })
    },
  },
]
