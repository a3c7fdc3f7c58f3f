import type { ReactNode } from 'react'
import { RefreshCw } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import type { StatusLine } from './useInventoryPage.ts'

interface FrameProps {
  title: string
  description?: string
  page: { loading: boolean; busy: boolean; status: StatusLine | null; dismiss: () => void; refresh: () => void }
  tools?: ReactNode
  children: ReactNode
}

// The frame of an inventory page: its title, the status line of its last
// load or action, and a refresh that waits for both.
export function InventoryPageFrame({ title, description, page, tools, children }: FrameProps) {
  const { status } = page
  return (
    <div className="inventory-page">
      <PageHeader
        title={title}
        subtitle={description}
        tools={
          <>
            {tools}
            <Button icon={<RefreshCw aria-hidden="true" size={16} />} disabled={page.loading || page.busy} onClick={page.refresh}>
              Refresh
            </Button>
          </>
        }
      />
      {status && (
        <Alert tone={status.tone} action={<Button variant="ghost" size="sm" onClick={page.dismiss}>Dismiss</Button>}>
          {status.text}
        </Alert>
      )}
      {children}
    </div>
  )
}
