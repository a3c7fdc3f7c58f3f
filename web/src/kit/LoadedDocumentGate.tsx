import type { ReactNode } from 'react'
import { describeError } from '../platform/api/describeError.ts'
import { Alert } from './Alert.tsx'
import { Button } from './Button.tsx'
import type { LoadedDocument } from './loadedDocument.ts'

// Shows the editor of a whole-document save only over what loaded; a failed
// load shows its failure with "Try again" and no editor, so nothing can be saved.
export function LoadedDocumentGate<T>({ document, failure, retry, retryLabel = 'Try again', loading = 'Loading…', children }: {
  document: LoadedDocument<T>
  // Our words when the service gives none.
  failure: string
  retry: () => void
  retryLabel?: string
  loading?: string
  children: (document: T, fromDefaults: boolean) => ReactNode
}) {
  if (document.state === 'loading') return <p role="status">{loading}</p>
  if (document.state === 'failed')
    return (
      <Alert action={<Button size="sm" onClick={retry}>{retryLabel}</Button>}>
        {describeError(document.error, failure)}
      </Alert>
    )
  return <>{children(document.document, document.fromDefaults)}</>
}
