import { recordedNotice, WriteConfirmDialog, type Write, type WriteResult } from '../../shared/attemptKeys/index.ts'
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

function DecisionDialog<Result>({ asset, title, message, write, success, onDone, onClose }: DecisionProps<Result>) {
  const settle = (result: WriteResult<Result>): string => {
    if (result.kind === 'confirmed') onDone(result.recorded === true ? recordedNotice(success(result.result)) : success(result.result))
    return result.kind === 'refused' ? assetFailureText(result.error) : ''
  }
  return <WriteConfirmDialog write={write} body={{ assetId: asset.id }} settle={settle} onClose={onClose} title={title} message={message} confirmLabel="Confirm" variant="primary" />
}

export function ApproveAssetDialog(props: Props) {
  const write = useAssetApproval(props.asset.id)
  return <DecisionDialog {...props} title="Approve schedule" message="Approve this depreciation schedule? The asset can no longer be edited or deleted." write={write} success={approvedText} />
}

export function DeleteAssetDialog(props: Props) {
  const write = useAssetRemoval(props.asset.id)
  return <DecisionDialog {...props} title="Delete asset" message={`Delete ${isolatedText(props.asset.description)}? This is only allowed before approval.`} write={write} success={() => 'Asset deleted.'} />
}
