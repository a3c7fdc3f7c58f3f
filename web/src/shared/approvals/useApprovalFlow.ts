import { useEffect, useState, useSyncExternalStore } from 'react'
import { createApprovalFlow, type ApprovalFlow, type ApprovalFlowPorts, type ApprovalFlowState } from './approvalFlow.ts'

// One flow for the life of the component that shows it; leaving drops its timer and subscription.
export function useApprovalFlow(ports?: ApprovalFlowPorts): { flow: ApprovalFlow; state: ApprovalFlowState } {
  const [flow] = useState(() => createApprovalFlow(ports))
  const state = useSyncExternalStore(flow.subscribe, flow.getState)
  useEffect(() => () => {
    flow.reset()
  }, [flow])
  return { flow, state }
}
