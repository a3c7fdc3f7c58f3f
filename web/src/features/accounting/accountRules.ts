import type { ChequeStage } from './accountingService.ts'

// The service's own accounts keep their set-up.
export const LastLockedAccountId = 20
export const isEditableAccount = (accountId: number): boolean => accountId > LastLockedAccountId

export const AccountTypes = ['Operational', 'Cash', 'Bank'] as const

// The stages a cheque may move to next; a stage that needs payment
// authorisation only for users allowed to authorise.
export function nextChequeStages(stages: readonly ChequeStage[], current: number, canAuthorize: boolean): ChequeStage[] {
  const allowed = stages.find((stage) => stage.value === current)?.allowedNextStages ?? []
  return stages.filter((stage) => allowed.includes(stage.value) && (canAuthorize || !stage.requiresPaymentAuthorization))
}
