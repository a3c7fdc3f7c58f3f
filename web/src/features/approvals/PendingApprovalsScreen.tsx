import { useState } from 'react'
import { KeyRound, RefreshCw } from 'lucide-react'
import { Badge } from '../../kit/Badge.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { listedActionName, type ApprovalSession } from '../../shared/approvals/index.ts'
import { dateTimeText } from '../../shared/dates/dateTimeText.ts'
import { commitUnconfirmed } from '../../shared/expenses/index.ts'
import { detailsText } from './approvalDetails.ts'
import { usePendingApprovals } from './approvalQueries.ts'
import { DeviceOtpDialog } from './DeviceOtpDialog.tsx'
import { ReviewApprovalDialog } from './ReviewApprovalDialog.tsx'
import { withUnfinished } from './unfinishedCommits.ts'
import './approvalsScreen.css'

const matches = (session: ApprovalSession, search: string): boolean => {
  const wanted = search.trim().toLowerCase()
  return wanted === '' || [listedActionName(session.actionType), session.requestedByName, session.payload].some((text) => text.toLowerCase().includes(wanted))
}

// "Pending Approvals": requests waiting for an authorised user, and one-time passwords for new devices.
export function PendingApprovalsScreen() {
  const approvals = usePendingApprovals()
  const [search, setSearch] = useState('')
  const [open, setOpen] = useState<ApprovalSession | null>(null)
  const [issuingOtp, setIssuingOtp] = useState(false)
  const columns: DataColumn<ApprovalSession>[] = [
    {
      key: 'action',
      header: 'Action',
      render: (session) => (
        <>
          <strong>{listedActionName(session.actionType)}</strong>
          {commitUnconfirmed(session.sessionId) && (
            <>
              {' '}
              <Badge tone="warning">Not confirmed</Badge>
            </>
          )}
        </>
      ),
    },
    { key: 'requestedByName', header: 'Requested By' },
    { key: 'details', header: 'Details', render: (session) => <span className="approvals-screen__details">{detailsText(session)}</span> },
    { key: 'createdOn', header: 'Requested At', render: (session) => dateTimeText(session.createdOn) },
    { key: 'expiresOn', header: 'Expires At', render: (session) => dateTimeText(session.expiresOn) },
  ]
  return (
    <DataPage className="approvals-screen">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Pending Approvals"
          actions={
            <>
              <IconButton
                label="Refresh"
                variant="secondary"
                disabled={approvals.isFetching}
                icon={<RefreshCw aria-hidden="true" size={18} className={approvals.isFetching ? 'kit-spin' : undefined} />}
                onClick={() => void approvals.refetch()}
              />
              <Button
                icon={<KeyRound aria-hidden="true" size={18} />}
                title="Generate a one-time password for device registration"
                onClick={() => {
                  setIssuingOtp(true)
                }}
              >
                Device OTP
              </Button>
            </>
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search by action, requester, details..." />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={columns}
        rows={withUnfinished(approvals.data ?? []).filter((session) => matches(session, search))}
        getRowKey={(session) => session.sessionId}
        onRowClick={setOpen}
        isLoading={approvals.isPending}
        isError={approvals.isError}
        error={approvals.isError ? describeError(approvals.error, 'Failed to load approvals.') : null}
        onRetry={() => void approvals.refetch()}
        emptyTitle="No pending approvals"
        emptyDescription="All approval requests have been handled."
      />
      {open && (
        <ReviewApprovalDialog
          session={open}
          onClose={() => {
            setOpen(null)
          }}
        />
      )}
      {issuingOtp && (
        <DeviceOtpDialog
          onClose={() => {
            setIssuingOtp(false)
          }}
        />
      )}
    </DataPage>
  )
}
