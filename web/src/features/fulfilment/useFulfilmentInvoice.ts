import { useRef, useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { ApiError } from '../../platform/api/apiError.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { ChangedText, recordedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'
import { FulfilmentTexts } from './fulfilmentRules.ts'
import { FulfilmentService, TakeStep } from './fulfilmentService.ts'
import { sendStep, stepReadBack, stepText, type FulfilmentStep, type StepBody } from './fulfilmentSteps.ts'
import { FulfilmentQueries } from './fulfilmentQueries.ts'
import { fulfilmentKeys } from './queryKeys.ts'

export type { FulfilmentStep } from './fulfilmentSteps.ts'

export interface StepNotice {
  tone: 'success' | 'danger' | 'warning'
  text: string
}

const isConflict = (error: unknown): boolean => error instanceof ApiError && error.status === 409

// One fulfilment invoice and its steps: one step at a time, each with the
// revision shown; a stale revision loads the latest version instead of
// overwriting it, and `generation` moves on so the screen drops its entries.
// A step without an answer is read back and held until it is known. The
// screen is keyed by the invoice, so a reply for another one reaches only
// that invoice's cache entry.
export function useFulfilmentInvoice(invoiceId: string) {
  const queryClient = useQueryClient()
  const key = fulfilmentKeys.detail(invoiceId)
  const [closed, setClosed] = useState(false)
  const [notice, setNotice] = useState<StepNotice | null>(null)
  const [generation, setGeneration] = useState(0)
  // What the panel does once its step is confirmed (clearing its entry).
  const afterStep = useRef<(() => void) | undefined>(undefined)

  const query = useQuery(FulfilmentQueries.invoice(invoiceId, closed))

  const write = useWrite<StepBody, FulfilmentInvoice>({
    endpoint: TakeStep,
    kind: 'fulfilment-step',
    scope: invoiceId,
    send: (body, signal) => sendStep(invoiceId, body, signal),
    readBack: stepReadBack(invoiceId),
    reload: () => queryClient.invalidateQueries({ queryKey: key }),
  })

  const conflicted = async (): Promise<void> => {
    setGeneration((current) => current + 1)
    try {
      queryClient.setQueryData(key, await FulfilmentService.invoice(invoiceId))
      setNotice({ tone: 'warning', text: FulfilmentTexts.conflict })
    } catch {
      queryClient.removeQueries({ queryKey: key })
      setClosed(true)
      setNotice({ tone: 'danger', text: FulfilmentTexts.conflictUnloaded })
    }
  }

  const settle = (step: FulfilmentStep) => async (result: WriteResult<FulfilmentInvoice>): Promise<void> => {
    if (result.kind === 'confirmed') {
      queryClient.setQueryData(key, result.result)
      setNotice({ tone: 'success', text: result.recorded === true ? recordedNotice(stepText(step)) : stepText(step) })
      afterStep.current?.()
    } else if (result.kind === 'refused') {
      if (isConflict(result.error)) await conflicted()
      else setNotice({ tone: 'danger', text: describeError(result.error, FulfilmentTexts.failed) })
    } else if (result.kind === 'changed') setNotice({ tone: 'warning', text: ChangedText })
  }

  const run = (step: FulfilmentStep, afterSuccess?: () => void): void => {
    const invoice = query.data
    if (!invoice || write.busy) return
    setNotice(null)
    afterStep.current = afterSuccess
    void write.submit({ step, revision: invoice.revision }).then(settle(step))
  }

  const retry = (): void => {
    const held = write.body
    if (held === null) return
    setNotice(null)
    void write.retry().then(settle(held.step))
  }

  return { query, invoice: closed ? undefined : query.data, closed, busy: write.busy, write, retry, notice, generation, run }
}
