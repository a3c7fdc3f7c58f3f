import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { TestTubes } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { failureText } from './failureText.ts'
import { useWrite, type WriteOutcome } from '../../../shared/attemptKeys/index.ts'
import { scopeMessageOf } from '../clinicScope.ts'
import { ListPager } from '../ListPager.tsx'
import { useOpenedScope } from '../openedScope.ts'
import { clinicKeys } from '../queryKeys.ts'
import { LaboratoryQueries } from '../clinicQueries.ts'
import { ScopeBound } from '../ScopeBound.tsx'
import type { LabTest } from './laboratoryReaders.ts'
import { LaboratoryService, LaboratoryWrites } from './laboratoryService.ts'
import { ServiceTable } from './ServiceTable.tsx'
import { isolatedText } from '../../../kit/isolatedText.ts'
import '../clinic.css'

const LoadText = 'Unable to load laboratory tests.'
const UpdateText = 'Unable to update laboratory catalogue.'

const removeTestText = (description: string): string =>
  `Remove “${isolatedText(description)}” from laboratory tests? Its service and completed results remain. Pending requests prevent removal.`

function LabTests() {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const [adding, setAdding] = useState(false)
  const [skip, setSkip] = useState(0)
  const [removing, setRemoving] = useState<LabTest | null>(null)
  const [notice, setNotice] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  const what = adding ? 'laboratory service options' : 'laboratory tests'
  const list = useQuery(LaboratoryQueries.tests(scope, what, adding, skip))
  const reload = () => client.invalidateQueries({ queryKey: clinicKeys.lists() })
  const change = useWrite({
    endpoint: LaboratoryWrites.test,
    kind: 'laboratory-test',
    scope: 'catalogue',
    send: ({ serviceId, add }: { serviceId: number; add: boolean }) => (add ? LaboratoryService.addTest(scope, serviceId) : LaboratoryService.removeTest(scope, serviceId)),
    reload,
    failure: UpdateText,
  })
  const settle = (outcome: WriteOutcome<unknown>, done: string) => {
    if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
    if (outcome.kind === 'done') setNotice({ tone: 'success', text: done })
  }
  const rows = list.data ?? []
  return (
    <section className="clinic-panel" aria-label={adding ? 'Add existing service' : 'Laboratory tests'}>
      <div className="clinic-actions">
        <Button variant={adding ? 'secondary' : 'primary'} onClick={() => { setAdding(!adding); setSkip(0); setNotice(null) }}>
          {adding ? 'Back to laboratory tests' : 'Add existing service'}
        </Button>
      </div>
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {list.isError ? (
        <StateMessage kind="failed" title={failureText(list.error, LoadText)} action={<Button onClick={() => void list.refetch()}>Try again</Button>} />
      ) : list.isPending ? (
        <p className="clinic-note">Loading laboratory tests…</p>
      ) : rows.length === 0 ? (
        <StateMessage kind="empty" title={adding ? 'Every service is already a laboratory test.' : 'No services are laboratory tests yet.'} />
      ) : (
        <ServiceTable
          label={adding ? 'Services not yet laboratory tests' : 'Laboratory tests'}
          rows={rows}
          action={adding ? 'Add' : 'Remove'}
          busy={change.busy}
          onAction={(test) => {
            if (!adding) {
              setRemoving(test)
              return
            }
            void change.run({ serviceId: test.serviceId, add: true }).then((outcome) => { settle(outcome, `“${test.description}” is now a laboratory test.`) })
          }}
        />
      )}
      <ListPager skip={skip} count={rows.length} onPage={setSkip} />
      <ConfirmDialog
        open={removing !== null}
        onClose={() => { setRemoving(null) }}
        onConfirm={() => {
          const test = removing
          setRemoving(null)
          if (test !== null) void change.run({ serviceId: test.serviceId, add: false }).then((outcome) => { settle(outcome, `“${isolatedText(test.description)}” removed from laboratory tests.`) })
        }}
        title="Remove laboratory test"
        message={removeTestText(removing?.description ?? '')}
        confirmLabel="Remove"
        variant="danger"
      />
    </section>
  )
}

// The services classified as laboratory tests, and the other services to add.
export function LabTestsScreen() {
  return (
    <div className="clinic-page">
      <PageHeader icon={<TestTubes size={22} />} title="Laboratory tests" subtitle="The services that are sold as laboratory tests." />
      <ScopeBound screen="laboratory-tests" message={scopeMessageOf('workflows')}>
        <LabTests />
      </ScopeBound>
    </div>
  )
}
