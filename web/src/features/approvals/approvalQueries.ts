import { useEffect } from 'react'
import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { showToast } from '../../kit/toastStore.ts'
import { NotificationService } from '../../platform/connection/notificationService.ts'
import { ApprovalService, listedActionName } from '../../shared/approvals/index.ts'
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

export function useResolveApproval() {
  const queryClient = useQueryClient()
  return useMutation({
    mutationFn: ({ sessionId, approved }: { sessionId: string; approved: boolean }) => ApprovalService.resolve(sessionId, approved),
    onSuccess: () => queryClient.invalidateQueries({ queryKey: pendingApprovalsKey }),
  })
}
