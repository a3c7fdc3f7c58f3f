import { useState } from 'react'
import { useInfiniteQuery } from '@tanstack/react-query'
import { ShieldCheck } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { LoadingSpinner } from '../../../kit/LoadingSpinner.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { securityAuditQuery } from '../integrationQueries.ts'
import { defaultFilters, type AuditFilters } from './auditModel.ts'
import { AuditFiltersForm } from './AuditFiltersForm.tsx'
import { AuditRows } from './AuditRows.tsx'
import '../integrations.css'

const LoadFailed = 'Unable to load security audit events.'

// The security audit log: filtered, fifty events a page, "Load more" following the cursor.
export function SecurityAuditScreen() {
  const [filters, setFilters] = useState<AuditFilters>(() => defaultFilters(new Date()))
  const pages = useInfiniteQuery(securityAuditQuery(filters))
  const events = pages.data?.pages.flatMap((page) => page.items) ?? []
  const notice = pages.data?.pages.at(-1)?.archiveNotice
  return (
    <div className="integrations-page">
      <PageHeader icon={<ShieldCheck size={22} aria-hidden />} title="Security Audit" subtitle="Sign-ins, changes and support activity, in UTC." />
      <AuditFiltersForm initial={filters} onSearch={setFilters} />
      {notice && <Alert tone="info">{`${notice} Recent database events are still shown.`}</Alert>}
      {pages.isPending ? (
        <LoadingSpinner />
      ) : pages.isError && events.length === 0 ? (
        <StateMessage kind="failed" title={LoadFailed} action={<Button onClick={() => void pages.refetch()}>Try again</Button>}>
          {describeError(pages.error, LoadFailed)}
        </StateMessage>
      ) : events.length === 0 ? (
        <p className="integrations-empty">No security events match these filters.</p>
      ) : (
        <>
          <AuditRows events={events} />
          {pages.isFetchNextPageError && <Alert tone="danger">{describeError(pages.error, LoadFailed)}</Alert>}
          {pages.hasNextPage && (
            <Button busy={pages.isFetchingNextPage} busyText="Loading…" onClick={() => void pages.fetchNextPage()}>
              Load more
            </Button>
          )}
        </>
      )}
    </div>
  )
}
