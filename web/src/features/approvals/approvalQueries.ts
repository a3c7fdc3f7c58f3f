import { useEffect } from 'react'
import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { showToast } from '../../kit/toastStore.ts'
import { NotificationService } from '../../platform/connection/notificationService.ts'
import { ApprovalActionType, ApprovalService, listedActionName } from '../../shared/approvals/index.ts'
import { approveHeldExpense, type ResolvedApprovals } from '../../shared/expenses/index.ts'
import { pendingApprovalsKey } from './queryKeys.ts'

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

interface Decision {
  session: { sessionId: string; actionType: number }
  approved: boolean
}

// An approved expense is posted by committing it after the resolve; the
// view's resolved sessions make a second Approve after a failed commit only commit.
export function useResolveApproval(resolved: ResolvedApprovals) {
  const queryClient = useQueryClient()
  return useMutation({
    mutationFn: ({ session, approved }: Decision) =>
      approved && session.actionType === ApprovalActionType.expense ? approveHeldExpense(session.sessionId, resolved) : ApprovalService.resolve(session.sessionId, approved),
    onSettled: () => queryClient.invalidateQueries({ queryKey: pendingApprovalsKey }),
  })
}
