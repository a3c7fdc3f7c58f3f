import { useQueryClient } from '@tanstack/react-query'
import { useKeyedWrite } from '../../../shared/attemptKeys/index.ts'
import { transactorKeys } from '../../../shared/transactorAccounts/index.ts'
import { supplyKeys, transactorLedgerKeys } from '../queryKeys.ts'
import { SupplyService } from '../supplyService.ts'
import type { CorrectionBody } from './correctionBody.ts'

export const TermsRequiredCode = 'SupplyCorrection.PaymentTermsRequired'
export const CorrectionFailedText = 'Failed to correct purchase.'

export const needsTerms = (error: unknown): boolean => (error as { errorCode?: unknown } | null)?.errorCode === TermsRequiredCode

// A correction moves stock and money: it goes under a key of its body, so a
// retry after no answer cannot apply it twice.
export function useCorrectionWrite(supplyId: number) {
  const client = useQueryClient()
  return useKeyedWrite({
    kind: 'supply-correction',
    scope: String(supplyId),
    send: (body: CorrectionBody, signal) => SupplyService.correctSupply({ params: supplyId, body, signal }),
    reload: () => Promise.all([supplyKeys.all, transactorKeys.all, transactorLedgerKeys.all].map((queryKey) => client.invalidateQueries({ queryKey }))),
  })
}
