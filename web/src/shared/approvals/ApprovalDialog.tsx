import { useState, type FormEvent } from 'react'
import { BellRing, CircleCheck, CircleX, Clock, KeyRound, TriangleAlert } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { TextField } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import type { ApprovalFlowPorts, ApprovalResult } from './approvalFlow.ts'
import { actionName } from './approvalTypes.ts'
import { useApprovalFlow } from './useApprovalFlow.ts'
import './approvals.css'

export interface ApprovalDialogProps {
  isOpen: boolean
  actionType: number
  // Sent to the service as JSON text (a text is sent as it is).
  payload: unknown
  onApproved: (result: ApprovalResult) => void
  // Rejected, expired or failed, once the user has read why.
  onRejected: () => void
  // Closed without an answer.
  onClose: () => void
  // Tests give their own service and notifications.
  ports?: ApprovalFlowPorts
}

type Step = 'choose' | 'credentials' | 'waiting'

const Titles = {
  choose: 'Approval Required',
  credentials: 'Approve Now',
  waiting: 'Waiting for Approval',
  approved: 'Approved',
  rejected: 'Rejected',
  expired: 'Request Expired',
  error: 'Request Failed',
} as const

// Asks for a supervisor's consent before a guarded action: remotely (the
// approver answers on another device) or here with their credentials. Nothing
// the dialog does lets the action go on unless the result says approved.
export function ApprovalDialog(props: ApprovalDialogProps) {
  // Every opening starts afresh: a new flow, the first step, empty fields.
  return props.isOpen ? <OpenApprovalDialog {...props} /> : null
}

function OpenApprovalDialog({ actionType, payload, onApproved, onRejected, onClose, ports }: ApprovalDialogProps) {
  const { flow, state } = useApprovalFlow(ports)
  const [step, setStep] = useState<Step>('choose')
  const [username, setUsername] = useState('')
  const [password, setPassword] = useState('')
  const [busy, setBusy] = useState<'verifying' | 'requesting' | 'checking' | null>(null)
  const name = actionName(actionType)

  const run = async (kind: NonNullable<typeof busy>, work: () => Promise<void>): Promise<void> => {
    setBusy(kind)
    try {
      await work()
    } finally {
      setBusy(null)
    }
  }

  const approve = (event: FormEvent): void => {
    event.preventDefault()
    if (username.trim() === '' || password === '' || busy !== null) return
    void run('verifying', () => flow.approveNow(actionType, payload, username.trim(), password))
  }

  const request = (): void => {
    setStep('waiting')
    void run('requesting', () => flow.requestRemote(actionType, payload))
  }

  const settled = state.status === 'approved' || state.status === 'rejected' || state.status === 'expired' || state.status === 'error'
  const closable = !settled && busy !== 'verifying'
  const close = (): void => {
    if (!closable) return
    flow.reset()
    onClose()
  }
  const title = settled ? Titles[state.status] : Titles[step]

  return (
    <Modal open onClose={close} title={title} width="md" closable={closable} closeOnBackdrop={false} closeLabel="Close" className="approval-dialog">
      {settled ? (
        <Outcome state={state} onContinue={onApproved} onClose={onRejected} />
      ) : step === 'choose' ? (
        <div className="approval-dialog__body">
          <p>This action requires authorisation. How would you like to proceed?</p>
          <div className="approval-dialog__choices">
            <button type="button" className="approval-choice" onClick={request}>
              <BellRing aria-hidden="true" size={22} />
              <span>
                <strong>Request Approval</strong>
                <span>Notify an authorised user on another device to approve remotely.</span>
              </span>
            </button>
            <button
              type="button"
              className="approval-choice"
              onClick={() => {
                setStep('credentials')
              }}
            >
              <KeyRound aria-hidden="true" size={22} />
              <span>
                <strong>Approve Now</strong>
                <span>An authorised user enters their credentials here to approve immediately.</span>
              </span>
            </button>
          </div>
          <div className="approval-dialog__actions">
            <Button onClick={close}>Cancel</Button>
          </div>
        </div>
      ) : step === 'credentials' ? (
        <form className="approval-dialog__body" onSubmit={approve}>
          <p>Enter the credentials of an authorised user to approve the {name}.</p>
          <TextField
            label="Username"
            autoComplete="off"
            required
            value={username}
            disabled={busy !== null}
            onChange={(event) => {
              setUsername(event.target.value)
            }}
          />
          <TextField
            label="Password"
            type="password"
            autoComplete="off"
            required
            value={password}
            disabled={busy !== null}
            onChange={(event) => {
              setPassword(event.target.value)
            }}
          />
          <div className="approval-dialog__actions">
            <Button
              disabled={busy !== null}
              onClick={() => {
                setStep('choose')
              }}
            >
              Back
            </Button>
            <LoadingButton type="submit" loading={busy === 'verifying'} loadingText="Verifying..." disabled={username.trim() === '' || password === ''}>
              Approve
            </LoadingButton>
          </div>
        </form>
      ) : (
        <div className="approval-dialog__body">
          <div className="approval-dialog__waiting">
            <Clock aria-hidden="true" size={28} />
            <p>A notification has been sent to an authorised user to approve the {name}.</p>
          </div>
          <div className="approval-dialog__actions">
            <Button onClick={close}>Cancel</Button>
            <LoadingButton
              loading={busy === 'checking'}
              loadingText="Checking..."
              disabled={busy === 'requesting'}
              onClick={() => {
                void run('checking', () => flow.checkStatus())
              }}
            >
              Check Status
            </LoadingButton>
          </div>
        </div>
      )}
    </Modal>
  )
}

function Outcome({
  state,
  onContinue,
  onClose,
}: {
  state: ReturnType<typeof useApprovalFlow>['state']
  onContinue: (result: ApprovalResult) => void
  onClose: () => void
}) {
  if (state.status === 'approved') {
    const result = state.result
    return (
      <div className="approval-dialog__body">
        <div className="approval-dialog__outcome approval-dialog__outcome--approved">
          <CircleCheck aria-hidden="true" size={32} />
          <p>Approved by {result.approvedByName ?? result.approvedById ?? 'an authorised user'}.</p>
        </div>
        <div className="approval-dialog__actions">
          <Button
            variant="primary"
            onClick={() => {
              onContinue(result)
            }}
          >
            Continue
          </Button>
        </div>
      </div>
    )
  }
  const [Icon, text] =
    state.status === 'rejected'
      ? [CircleX, 'The approval request was denied.']
      : state.status === 'expired'
        ? [Clock, 'No approver responded in time. Please try again.']
        : [TriangleAlert, state.status === 'error' ? state.error : '']
  return (
    <div className="approval-dialog__body">
      {state.status === 'error' ? (
        <Alert tone="danger">{text}</Alert>
      ) : (
        <div className="approval-dialog__outcome approval-dialog__outcome--refused">
          <Icon aria-hidden="true" size={32} />
          <p>{text}</p>
        </div>
      )}
      <div className="approval-dialog__actions">
        <Button onClick={onClose}>Close</Button>
      </div>
    </div>
  )
}
