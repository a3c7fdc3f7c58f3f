import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, TextArea } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import type { JobRequest } from './hostSupportSession.ts'
import { operationPlan, Operations, UnconfirmedText, type DatabaseInfo } from './maintenanceOperations.ts'

export const ReasonLimit = 500

interface Props {
  request: JobRequest
  info: DatabaseInfo
  business: { businessId: string; businessName: string }
  earlierOpen: boolean
  busy: boolean
  onContinue: (reason: string) => void
  onClose: () => void
}

export function MaintenanceConfirmation({ request, info, business, earlierOpen, busy, onContinue, onClose }: Props) {
  const [reason, setReason] = useState('')
  const operation = Operations.find((entry) => entry.id === request.operation) ?? Operations[0]
  const selected = request.version === null ? '' : `Selected version: ${request.version}. `
  const blank = reason.trim() === ''
  return (
    <Modal
      open
      onClose={onClose}
      title="Confirm maintenance"
      width="lg"
      closable={!busy}
      closeOnBackdrop={false}
      footer={
        <>
          <Button disabled={busy} onClick={onClose}>
            Cancel
          </Button>
          <LoadingButton
            loading={busy}
            loadingText="Running…"
            disabled={blank}
            onClick={() => {
              onContinue(reason)
            }}
          >
            Continue
          </LoadingButton>
        </>
      }
    >
      <p>
        {`${operation.title} for ${business.businessName} (${business.businessId}) in ${info.environment ?? ''}. `}
        {selected}
        This changes the selected business database.
      </p>
      {earlierOpen && <Alert tone="warning">{UnconfirmedText}</Alert>}
      <p>{operationPlan(operation, request.version, info)}</p>
      <Field label="Support reason" error={blank ? 'A support reason is required.' : undefined}>
        {({ id, describedBy, invalid }) => (
          <TextArea
            id={id}
            required
            aria-describedby={describedBy}
            aria-invalid={invalid || undefined}
            maxLength={ReasonLimit}
            value={reason}
            onChange={(event) => {
              setReason(event.target.value)
            }}
          />
        )}
      </Field>
    </Modal>
  )
}
