import type { ReadBack } from '../../shared/attemptKeys/index.ts'
import type { FulfilmentInvoice } from './fulfilmentReaders.ts'
import { FulfilmentTexts } from './fulfilmentRules.ts'
import { FulfilmentService, type CountBody, type PickBody } from './fulfilmentService.ts'

export type FulfilmentStep =
  | { kind: 'pick'; body: Omit<PickBody, 'revision'> }
  | { kind: 'count'; body: Omit<CountBody, 'revision'> }
  | { kind: 'finishPicking' }
  | { kind: 'complete'; adoptShortages: boolean }

// A step as it goes out: with the revision of the invoice it was taken on.
export interface StepBody {
  step: FulfilmentStep
  revision: number
}

export function sendStep(id: string, { step, revision, idempotencyKey }: StepBody & { idempotencyKey?: string }, signal: AbortSignal): Promise<FulfilmentInvoice> {
  const key = idempotencyKey === undefined ? {} : { idempotencyKey }
  switch (step.kind) {
    case 'pick':
      return FulfilmentService.pick(id, { revision, ...step.body, ...key }, signal)
    case 'count':
      return FulfilmentService.count(id, { revision, ...step.body, ...key }, signal)
    case 'finishPicking':
      return FulfilmentService.finishPicking(id, { revision, ...key }, signal)
    case 'complete':
      return FulfilmentService.complete(id, { revision, adoptShortages: step.adoptShortages, ...key }, signal)
  }
}

export function stepText(step: FulfilmentStep): string {
  switch (step.kind) {
    case 'pick':
      return FulfilmentTexts.picked
    case 'count':
      return FulfilmentTexts.counted
    case 'finishPicking':
      return FulfilmentTexts.pickingFinished
    case 'complete':
      return step.adoptShortages ? FulfilmentTexts.adopted : FulfilmentTexts.completed
  }
}

const sameId = (left: unknown, right: unknown): boolean => String(left) === String(right)

// What the invoice shows of a step once it has landed.
function shows(step: FulfilmentStep, before: FulfilmentInvoice, after: FulfilmentInvoice): boolean {
  switch (step.kind) {
    case 'pick': {
      const { itemId, quantity, storeId } = step.body
      const picks = (invoice: FulfilmentInvoice) => invoice.picks.filter((pick) => sameId(pick.itemId, itemId) && pick.quantity === quantity && sameId(pick.storeId, storeId)).length
      return picks(after) > picks(before)
    }
    case 'count': {
      const line = after.items.find((candidate) => sameId(candidate.id, step.body.itemId))
      return line !== undefined && line.counted === step.body.quantity && line.boxId === step.body.boxId
    }
    case 'finishPicking':
      return after.statusId === 1
    case 'complete':
      return after.statusId === 2
  }
}

// A step is known to the service by no key, but by the revision it carries:
// the invoice read back past that revision and showing the step is the step
// landed, and its reply is the invoice as read.
export const stepReadBack = (id: string): ReadBack<StepBody, FulfilmentInvoice> => ({
  read: (_body, signal) => FulfilmentService.invoice(id, signal),
  landed: (before, after, { step, revision }) => {
    const [was, now] = [before as FulfilmentInvoice, after as FulfilmentInvoice]
    return now.revision > revision && shows(step, was, now) ? { result: now } : null
  },
  where: 'the invoice’s lines and picking evidence',
})
