import { useState } from 'react'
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
    <div role="dialog" aria-modal="true" aria-labelledby="maintenance-confirm-title">
      <h2 id="maintenance-confirm-title">Confirm maintenance</h2>
      <p>
        {`${operation.title} for ${business.businessName} (${business.businessId}) in ${info.environment ?? ''}. `}
        {selected}
        This changes the selected business database.
      </p>
      {earlierOpen && <p role="alert">{UnconfirmedText}</p>}
      <p>{operationPlan(operation, request.version, info)}</p>
      <label>
        Support reason
        <textarea
          required
          maxLength={ReasonLimit}
          value={reason}
          onChange={(event) => {
            setReason(event.target.value)
          }}
        />
      </label>
      {blank && <p>A support reason is required.</p>}
      <button type="button" disabled={busy} onClick={onClose}>
        Cancel
      </button>
      <button
        type="button"
        disabled={busy || blank}
        onClick={() => {
          onContinue(reason)
        }}
      >
        {busy ? 'Running…' : 'Continue'}
      </button>
    </div>
  )
}
