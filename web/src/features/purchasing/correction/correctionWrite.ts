import { useQueryClient } from '@tanstack/react-query'
import { useWrite, type ReadBack } from '../../../shared/attemptKeys/index.ts'
import { transactorKeys } from '../../../shared/transactorAccounts/index.ts'
import { supplyKeys, transactorLedgerKeys } from '../queryKeys.ts'
import { SupplyService } from '../supplyService.ts'
import type { CorrectionBody } from './correctionBody.ts'

export const TermsRequiredCode = 'SupplyCorrection.PaymentTermsRequired'
export const CorrectionFailedText = 'Failed to correct purchase.'

export const needsTerms = (error: unknown): boolean => (error as { errorCode?: unknown } | null)?.errorCode === TermsRequiredCode

type Items = { stockId?: number | null; quantity: number; costPrice: number; percentDiscount: number }[]

const cents = (value: number): number => Math.round(value * 100)

// Whether the purchase's lines read as the correction sets them.
const readsAs = (items: Items, body: CorrectionBody): boolean =>
  body.items.every((line) => {
    const item = items.find((held) => held.stockId === line.stockId)
    return item !== undefined && item.quantity === line.quantity && cents(item.costPrice) === cents(line.unitCost) && cents(item.percentDiscount) === cents(line.percentDiscount)
  })

// Landed: the purchase did not read as the correction before it was sent, and does now.
const correctionReadBack = (supplyId: number): ReadBack<CorrectionBody, unknown> => ({
  read: async (_body, signal) => (await SupplyService.getSupply({ params: supplyId, signal })).items,
  landed: (before, after, body) => (!readsAs(before as Items, body) && readsAs(after as Items, body) ? { result: { journalId: supplyId } } : null),
  where: 'the purchase in Stock Purchases',
})

// A correction moves stock and money, and the service knows it by no key:
// after no answer the purchase is read back before the correction goes again.
export function useCorrectionWrite(supplyId: number) {
  const client = useQueryClient()
  return useWrite({
    endpoint: SupplyService.correctSupply,
    kind: 'supply-correction',
    scope: String(supplyId),
    send: (body: CorrectionBody, signal) => SupplyService.correctSupply({ params: supplyId, body, signal }),
    readBack: correctionReadBack(supplyId),
    reload: () => Promise.all([supplyKeys.all, transactorKeys.all, transactorLedgerKeys.all].map((queryKey) => client.invalidateQueries({ queryKey }))),
  })
}
