import { useQueryClient } from '@tanstack/react-query'
import { useRef } from 'react'
import { describeError } from '../../../platform/api/describeError.ts'
import { failureOf } from '../../../shared/serviceCalls/failureOf.ts'
import { isUnconfirmed, useWrite } from '../../../shared/attemptKeys/index.ts'
import { ClinicService, ClinicWrites } from '../clinicService.ts'
import { ScopeChanged, type ClinicScope } from '../clinicScope.ts'
import { clinicKeys } from '../queryKeys.ts'
import { BillKind, BillNotConfirmed, billScope, NotConfirmedText, type BillRequest, type Receipt } from './billRequest.ts'

// The bill of one encounter goes out under its request id, kept with the
// request (also across a reload) and resent exactly by "Retry same bill"
// until a receipt confirms it. Only a 400 to the first attempt lets the
// request go, so that the selection can change.
export function useClinicBill(scope: ClinicScope, encounterId: number) {
  const client = useQueryClient()
  const first = useRef(false)
  // Why the last bill was not confirmed, in the words to show.
  const failure = useRef(NotConfirmedText)
  const write = useWrite<BillRequest, Receipt>({
    endpoint: ClinicWrites.bill,
    kind: BillKind,
    scope: billScope(encounterId),
    send: async (request, signal) => {
      try {
        return await ClinicService.billEncounter(scope, encounterId, request, signal)
      } catch (error) {
        failure.current = error instanceof BillNotConfirmed ? error.message : NotConfirmedText
        if (error instanceof BillNotConfirmed || error instanceof ScopeChanged || isUnconfirmed(error)) throw error
        if (first.current && failureOf(error).status === 400) throw error
        failure.current = describeError(error, NotConfirmedText)
        throw new BillNotConfirmed(failure.current)
      }
    },
    reload: () => client.invalidateQueries({ queryKey: clinicKeys.all }),
  })
  return {
    write,
    failureText: () => failure.current,
    bill: (request: BillRequest) => {
      first.current = write.phase === 'open'
      return write.submit(request)
    },
    retry: () => {
      first.current = false
      return write.retry()
    },
  }
}
