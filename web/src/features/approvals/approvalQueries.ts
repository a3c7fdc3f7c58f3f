import { useEffect } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { showToast } from '../../kit/toastStore.ts'
import { NotificationService } from '../../platform/connection/notificationService.ts'
import { ApprovalActionType, ApprovalService, listedActionName, type ApprovalSession } from '../../shared/approvals/index.ts'
import { useSessionDecision } from '../../shared/expenses/index.ts'
import { payloadOf } from './approvalDetails.ts'
import { pendingApprovalsKey } from './queryKeys.ts'
import { keepUntilCommitted } from './unfinishedCommits.ts'

const FreshMs = 30_000

const actionTypeOf = (data: unknown): number | null => {
  const type = typeof data === 'object' && data !== null ? ((data as Record<string, unknown>).actionType ?? (data as Record<string, unknown>).ActionType) : undefined
  return typeof type === 'number' ? type : null
}

// The pending sessions; a new request or one handled elsewhere reloads them.
export function usePendingApprovals() {
  const queryClient = useQueryClient()
  const query = useQuery({ queryKey: pendingApprovalsKey, queryFn: () => ApprovalService.getPendingApprovals(), staleTime: FreshMs })
  useEffect(() => {
    const reload = (): void => {
      void queryClient.invalidateQueries({ queryKey: pendingApprovalsKey })
    }
    const unfollowRequests = NotificationService.subscribe('approval.request', (notification) => {
      const type = actionTypeOf(notification.data)
      showToast(`New ${type !== null && type >= 0 && type <= 8 ? listedActionName(type) : 'Approval'} request received`, 'info')
      reload()
    })
    const unfollowResolved = NotificationService.subscribe('approval.resolved', reload)
    return () => {
      unfollowRequests()
      unfollowResolved()
    }
  }, [queryClient])
  return query
}

// The date of a held expense's request, where its voucher is read back.
const heldDate = (session: ApprovalSession): string => {
  const payload = payloadOf(session)
  return typeof payload !== 'string' && typeof payload.date === 'string' ? payload.date : ''
}

const FailedText = 'Failed to process the approval.'

// A decision on one session: approving an expense resolves it and commits the
// held expense, the same write as the expenses page's approval; the request
// stays listed until that commit is confirmed.
export function useApprovalDecision(session: ApprovalSession, onDone: () => void) {
  const queryClient = useQueryClient()
  const commits = session.actionType === ApprovalActionType.expense
  const decision = useSessionDecision(
    { approvalSessionId: session.sessionId, date: heldDate(session) },
    { commits, reload: () => queryClient.invalidateQueries({ queryKey: pendingApprovalsKey }), failure: FailedText, onDone },
  )
  return {
    ...decision,
    decide: (approved: boolean): Promise<void> => {
      if (approved && commits) keepUntilCommitted(session)
      return decision.decide(approved)
    },
  }
}
