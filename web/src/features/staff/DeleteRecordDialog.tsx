import { useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

// Deleting a user group or a designation; a refusal stays inside the dialog.
export function DeleteRecordDialog({ title, name, run, done, onClose }: { title: string; name: string; run: () => Promise<unknown>; done: () => void; onClose: () => void }) {
  const [busy, setBusy] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const confirm = async (): Promise<void> => {
    if (busy) return
    setBusy(true)
    setError(null)
    try {
      await run()
      showToast(`${title.replace('Delete ', '')} deleted`, 'success')
      done()
      onClose()
    } catch (failure) {
      setError(describeError(failure, 'An error occurred'))
    } finally {
      setBusy(false)
    }
  }
  return <ConfirmDialog open onClose={onClose} onConfirm={() => void confirm()} title={title} message={`Delete "${isolatedText(name)}"? This cannot be undone.`} confirmLabel="Delete" loading={busy} error={error} />
}
