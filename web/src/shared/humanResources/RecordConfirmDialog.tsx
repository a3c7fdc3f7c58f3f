import { WriteConfirmDialog } from '../attemptKeys/index.ts'
import type { ConfirmDialogProps } from '../../kit/ConfirmDialog.tsx'
import { useRecordWrite, type RecordWriteOptions } from './useRecordWrite.ts'

type Shown = Pick<ConfirmDialogProps, 'title' | 'message' | 'confirmLabel' | 'variant'>

interface Props<Body extends object, Result> extends Shown {
  // The write of this one row: its `scope` names the row, and the caller
  // mounts the dialog under the row's key, so an attempt held without an
  // answer stays with its row and another row's question goes on its own.
  write: RecordWriteOptions<Body, Result>
  body: Body
  onClose: () => void
}

// A row's confirmation whose answer is a human-resources write.
export function RecordConfirmDialog<Body extends object, Result>({ write, body, onClose, ...shown }: Props<Body, Result>) {
  const record = useRecordWrite(write)
  return <WriteConfirmDialog {...shown} write={record.write} body={body} settle={record.settle} onClose={onClose} />
}
