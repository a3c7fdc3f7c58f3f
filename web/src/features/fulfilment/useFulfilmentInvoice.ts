import { useState } from 'react'
import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { ApiError } from '../../platform/api/apiError.ts'
import { describeError } from '../../platform/api/describeError.ts'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'
import { FulfilmentTexts } from './fulfilmentRules.ts'
import { FulfilmentService, type CountBody, type PickBody } from './fulfilmentService.ts'
import { FulfilmentQueries } from './fulfilmentQueries.ts'
import { fulfilmentKeys } from './queryKeys.ts'

export type FulfilmentStep =
  | { kind: 'pick'; body: Omit<PickBody, 'revision'> }
  | { kind: 'count'; body: Omit<CountBody, 'revision'> }
  | { kind: 'finishPicking' }
  | { kind: 'complete'; adoptShortages: boolean }

export interface StepNotice {
  tone: 'success' | 'danger' | 'warning'
  text: string
}

function send(id: string, step: FulfilmentStep, revision: number): Promise<FulfilmentInvoice> {
  switch (step.kind) {
    case 'pick':
      return FulfilmentService.pick(id, { revision, ...step.body })
    case 'count':
      return FulfilmentService.count(id, { revision, ...step.body })
    case 'finishPicking':
      return FulfilmentService.finishPicking(id, { revision })
    case 'complete':
      return FulfilmentService.complete(id, { revision, adoptShortages: step.adoptShortages })
  }
}

const isConflict = (error: unknown): boolean => error instanceof ApiError && error.status === 409

// One fulfilment invoice and its steps: one step at a time, each with the
// revision shown; a stale revision loads the latest version instead of
// overwriting it, and `generation` moves on so the screen drops its entries.
// The screen is keyed by the invoice, so a reply for another one reaches only
// that invoice's cache entry.
export function useFulfilmentInvoice(invoiceId: string) {
  const queryClient = useQueryClient()
  const key = fulfilmentKeys.detail(invoiceId)
  const [closed, setClosed] = useState(false)
  const [notice, setNotice] = useState<StepNotice | null>(null)
  const [generation, setGeneration] = useState(0)

  const query = useQuery(FulfilmentQueries.invoice(invoiceId, closed))

  const mutation = useMutation({
    mutationFn: ({ step, revision }: { step: FulfilmentStep; revision: number; success: string }) => send(invoiceId, step, revision),
    onSuccess: (invoice, { success }) => {
      queryClient.setQueryData(key, invoice)
      setNotice({ tone: 'success', text: success })
    },
    onError: async (error) => {
      if (!isConflict(error)) {
        setNotice({ tone: 'danger', text: describeError(error, FulfilmentTexts.failed) })
        return
      }
      setGeneration((current) => current + 1)
      try {
        const latest = await FulfilmentService.invoice(invoiceId)
        queryClient.setQueryData(key, latest)
        setNotice({ tone: 'warning', text: FulfilmentTexts.conflict })
      } catch {
        queryClient.removeQueries({ queryKey: key })
        setClosed(true)
        setNotice({ tone: 'danger', text: FulfilmentTexts.conflictUnloaded })
      }
    },
  })

  const run = (step: FulfilmentStep, success: string, afterSuccess?: () => void): void => {
    const invoice = query.data
    if (!invoice || mutation.isPending) return
    setNotice(null)
    mutation.mutate({ step, revision: invoice.revision, success }, { onSuccess: afterSuccess })
  }

  return { query, invoice: closed ? undefined : query.data, closed, busy: mutation.isPending, notice, generation, run }
}
