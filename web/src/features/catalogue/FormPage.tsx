import type { ReactNode } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'

// The frame of the catalogue's form pages: the title, the failure of the last
// save, the cards and Cancel beside the submit button.
export function FormPage({ title, failure, busy, submitLabel, onCancel, onSubmit, children }: { title: string; failure: string | null; busy: boolean; submitLabel: string; onCancel: () => void; onSubmit: () => void; children: ReactNode }) {
  return (
    <form
      className="catalogue-form"
      noValidate
      onSubmit={(event) => {
        event.preventDefault()
        onSubmit()
      }}
    >
      <PageHeader title={title} />
      {failure && <Alert tone="danger">{failure}</Alert>}
      <div className="catalogue-form-grid">{children}</div>
      <div className="catalogue-form-actions">
        <Button onClick={onCancel} disabled={busy}>
          Cancel
        </Button>
        <Button type="submit" variant="primary" busy={busy} busyText="Saving…">
          {submitLabel}
        </Button>
      </div>
    </form>
  )
}
