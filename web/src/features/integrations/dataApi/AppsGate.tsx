import type { ReactNode } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useDataApiApps } from './dataApiQueries.ts'
import type { DataApiApp } from './dataApiService.ts'

// The apps once loaded; before that the wait, or the failure with "Try again".
export function AppsGate({ children }: { children: (apps: DataApiApp[]) => ReactNode }) {
  const apps = useDataApiApps()
  if (apps.isPending) return <LoadingSpinner />
  if (apps.isError) {
    return (
      <StateMessage kind="failed" title="Could not load API apps" action={<Button onClick={() => void apps.refetch()}>Try again</Button>}>
        {describeError(apps.error, 'Could not load API apps')}
      </StateMessage>
    )
  }
  return children(apps.data)
}
