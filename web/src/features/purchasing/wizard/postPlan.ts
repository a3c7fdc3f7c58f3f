import { z } from 'zod'
import { forgetAttemptPlan, keepAttemptPlan, readAttemptPlan } from '../../../shared/attemptKeys/index.ts'
import type { PaymentChoice, PaymentPlan } from './paymentPlan.ts'
import { standingTerms, type StandingTerms } from './supplyTerms.ts'

// The confirm step's choices as they were when the purchase was first sent,
// and what follows its confirmation: the earlier payments to link and the
// schedule to remember. Kept beside the sent body, so a reload after no
// answer shows them again and the retry still does them.

export const PostKind = 'purchase-post'

export interface AfterPost {
  allocations: readonly { paymentId: number; amount: number }[]
  remember: StandingTerms | null
  supplierId: number
}

const Choice = z.object({
  invoicePercent: z.string(),
  structure: z.enum(['enter', 'existing', 'later']).nullable(),
  amountPaid: z.string(),
  paymentMode: z.number(),
  bankAccountId: z.string(),
  chosen: z.array(z.object({ paymentId: z.number(), available: z.number(), amount: z.string() })),
  terms: z.object({ kind: z.enum(['fixed', 'sor']), dueDate: z.string(), sorPercent: z.string() }),
})

const PostPlanShape = z.object({
  choice: Choice,
  remember: z.boolean(),
  after: z.object({
    allocations: z.array(z.object({ paymentId: z.number(), amount: z.number() })),
    remember: z.object({ isSOR: z.boolean(), sorThresholdPercent: z.number().nullable(), paymentDueDays: z.number().nullable() }).nullable(),
    supplierId: z.number(),
  }),
})
export type PostPlan = z.output<typeof PostPlanShape>

export function postPlanOf(choice: PaymentChoice, plan: Pick<PaymentPlan, 'termsRequired'>, remember: boolean, head: { supplierId: number; supplyDate: string }): PostPlan {
  const allocations = choice.structure === 'existing' ? choice.chosen.filter((entry) => Number(entry.amount) > 0).map((entry) => ({ paymentId: entry.paymentId, amount: Number(entry.amount) })) : []
  return {
    choice: { ...choice, chosen: [...choice.chosen] },
    remember,
    after: { allocations, remember: remember && plan.termsRequired ? standingTerms(choice.terms, head.supplyDate) : null, supplierId: head.supplierId },
  }
}

export const keepPostPlan = (scope: string, plan: PostPlan): void => { keepAttemptPlan(PostKind, scope, plan) }
export const readPostPlan = (scope: string): PostPlan | null => readAttemptPlan(PostKind, scope, PostPlanShape)
export const forgetPostPlan = (scope: string): void => { forgetAttemptPlan(PostKind, scope) }
