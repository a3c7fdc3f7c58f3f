import { useState } from 'react'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { ChangedText, recordedNotice, UnconfirmedNotice, type Write, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { approvedText } from './assetForm.ts'
import { useAssetApproval, useAssetRemoval, type AssetTarget } from './assetDecisions.ts'
import { assetFailureText, type AssetRow } from './assetService.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

interface Props {
  asset: AssetRow
  // The decision's outcome in the user's words.
  onDone: (text: string) => void
  onClose: () => void
}

interface DecisionProps<Result> extends Props {
  title: string
  message: string
  write: Write<AssetTarget, Result>
  success: (result: Result) => string
}

// A question whose answer is a write: after no answer it stays with its
// notice, also when closed and opened again, until it is known to have landed.
function DecisionDialog<Result>({ asset, title, message, write, success, onDone, onClose }: DecisionProps<Result>) {
  const [error, setError] = useState('')
  const settle = (result: WriteResult<Result>): void => {
    if (result.kind === 'confirmed') onDone(result.recorded === true ? recordedNotice(success(result.result)) : success(result.result))
    else if (result.kind === 'refused') setError(assetFailureText(result.error))
    else setError(result.kind === 'changed' ? ChangedText : '')
  }
  return (
    <ConfirmDialog
      open
      title={title}
      message={message}
      loading={write.busy}
      error={error || null}
      confirmLabel="Confirm"
      variant="primary"
      onClose={() => {
        write.cancel()
        onClose()
      }}
      onConfirm={() => void write.submit({ assetId: asset.id }).then(settle)}
    >
      <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
    </ConfirmDialog>
  )
}

export function ApproveAssetDialog(props: Props) {
  const write = useAssetApproval(props.asset.id)
  return <DecisionDialog {...props} title="Approve schedule" message="Approve this depreciation schedule? The asset can no longer be edited or deleted." write={write} success={approvedText} />
}

export function DeleteAssetDialog(props: Props) {
  const write = useAssetRemoval(props.asset.id)
  return <DecisionDialog {...props} title="Delete asset" message={`Delete ${isolatedText(props.asset.description)}? This is only allowed before approval.`} write={write} success={() => 'Asset deleted.'} />
}
