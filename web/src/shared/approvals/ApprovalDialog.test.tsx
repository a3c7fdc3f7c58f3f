import { describe, expect, it, vi } from 'vitest'
import { fireEvent, render, screen } from '@testing-library/react'
import type { Notification } from '../../platform/connection/notification.ts'
import { fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { ApprovalDialog } from './ApprovalDialog.tsx'
import { ApprovalService } from './approvalService.ts'
import { approvalData, approvalRoutes } from './fakeRoutes.ts'

serveFakeService()

function open(actionType = 0) {
  const data = approvalData()
  service.use(fakeRoutes(approvalRoutes, data))
  let live: ((notification: Notification) => void) | null = null
  const calls = { onApproved: vi.fn(), onRejected: vi.fn(), onClose: vi.fn() }
  render(
    <ApprovalDialog
      isOpen
      actionType={actionType}
      payload={{ amount: 50, total: 400 }}
      {...calls}
      ports={{
        service: ApprovalService,
        now: () => Date.now(),
        subscribe: (_type, callback) => {
          live = callback
          return () => {
            live = null
          }
        },
      }}
    />,
  )
  const answer = (data: unknown) => {
    live?.({ type: 'approval.response', message: '', data, timestamp: null })
  }
  return { data, calls, answer }
}

describe('the approval dialog', () => {
  it('approves in place with a supervisor’s credentials and hands the result on', async () => {
    const { calls } = open()
    expect(screen.getByText('This action requires authorisation. How would you like to proceed?')).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: /Approve Now/ }))
    expect(screen.getByText('Enter the credentials of an authorised user to approve the Discount.')).toBeTruthy()
    const approve = screen.getByRole('button', { name: 'Approve' })
    expect(approve).toHaveProperty('disabled', true)
    fireEvent.change(screen.getByLabelText('Username'), { target: { value: 'supervisor' } })
    fireEvent.change(screen.getByLabelText('Password'), { target: { value: 'approve-41' } })
    fireEvent.click(approve)
    expect(await screen.findByText('Approved by Ada Supervisor.')).toBeTruthy()
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull()
    fireEvent.click(screen.getByRole('button', { name: 'Continue' }))
    expect(calls.onApproved).toHaveBeenCalledWith({ sessionId: 'approval-1', approvedById: '41', approvedByName: 'Ada Supervisor' })
  })

  it('a remote request waits, and the live answer rejects it; Close reports the rejection', async () => {
    const { calls, answer } = open(3)
    fireEvent.click(screen.getByRole('button', { name: /Request Approval/ }))
    expect(await screen.findByText('A notification has been sent to an authorised user to approve the Refund.')).toBeTruthy()
    await screen.findByRole('button', { name: 'Check Status' })
    answer({ sessionId: 'approval-1', approved: false })
    expect(await screen.findByText('The approval request was denied.')).toBeTruthy()
    fireEvent.click(screen.getByRole('button', { name: 'Close' }))
    expect(calls.onRejected).toHaveBeenCalledTimes(1)
    expect(calls.onClose).not.toHaveBeenCalled()
  })

  it('"Check Status" finds the session approved elsewhere', async () => {
    const { data } = open(6)
    fireEvent.click(screen.getByRole('button', { name: /Request Approval/ }))
    await screen.findByRole('button', { name: 'Check Status' })
    Object.assign(data.approvalSessions[0], { status: 1, approvedBy: '41', approvedByName: 'Ada Supervisor' })
    fireEvent.click(screen.getByRole('button', { name: 'Check Status' }))
    expect(await screen.findByText('Approved by Ada Supervisor.')).toBeTruthy()
  })

  it('closing while waiting cancels the request and reports only the close', async () => {
    const { calls, answer } = open()
    fireEvent.click(screen.getByRole('button', { name: /Request Approval/ }))
    await screen.findByRole('button', { name: 'Check Status' })
    fireEvent.click(screen.getByRole('button', { name: 'Close' }))
    answer({ sessionId: 'approval-1', approved: true })
    expect(calls.onClose).toHaveBeenCalledTimes(1)
    expect(calls.onApproved).not.toHaveBeenCalled()
    expect(calls.onRejected).not.toHaveBeenCalled()
  })
})
