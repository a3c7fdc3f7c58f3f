import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Ruler } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { failureText } from './failureText.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { scopeMessageOf } from '../clinicScope.ts'
import { ListPager } from '../ListPager.tsx'
import { useOpenedScope } from '../openedScope.ts'
import { clinicKeys } from '../queryKeys.ts'
import { LaboratoryQueries } from '../clinicQueries.ts'
import { ScopeBound } from '../ScopeBound.tsx'
import type { LabReference } from './laboratoryReaders.ts'
import { LaboratoryService, LaboratoryWrites, type ReferenceDraft } from './laboratoryService.ts'
import { ReferenceDialog } from './ReferenceDialog.tsx'
import { draftOfReference, emptyReference } from './referenceRules.ts'
import { ReferencesLoadText } from './ReferenceAdder.tsx'
import { isolatedText } from '../../../kit/isolatedText.ts'
import '../clinic.css'

const SaveText = 'Unable to save laboratory references.'

function References() {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const [skip, setSkip] = useState(0)
  const [editing, setEditing] = useState<ReferenceDraft | null>(null)
  const [removing, setRemoving] = useState<LabReference | null>(null)
  const [failure, setFailure] = useState<string | null>(null)
  const [notice, setNotice] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  const list = useQuery(LaboratoryQueries.references(scope, skip))
  const reload = () => client.invalidateQueries({ queryKey: clinicKeys.lists() })
  const save = useWrite({ endpoint: LaboratoryWrites.reference, kind: 'laboratory-reference', scope: 'edit', send: (reference: ReferenceDraft) => LaboratoryService.saveReference(scope, reference), reload, failure: SaveText })
  const remove = useWrite({ endpoint: LaboratoryWrites.referenceRemoval, kind: 'laboratory-reference', scope: 'remove', send: ({ id }: { id: number }) => LaboratoryService.removeReference(scope, id), reload, failure: SaveText })
  const rows = list.data ?? []
  return (
    <section className="clinic-panel" aria-label="Laboratory references">
      <div className="clinic-actions">
        <Button variant="primary" onClick={() => { setFailure(null); setNotice(null); setEditing(emptyReference()) }}>
          New reference
        </Button>
      </div>
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {list.isError ? (
        <StateMessage kind="failed" title={failureText(list.error, ReferencesLoadText)} action={<Button onClick={() => void list.refetch()}>Try again</Button>} />
      ) : list.isPending ? (
        <p className="clinic-note">Loading references…</p>
      ) : rows.length === 0 ? (
        <StateMessage kind="empty" title="No laboratory references yet." />
      ) : (
        <Table label="Laboratory references">
          <TableHead titles={['Description', 'Lowest value', 'Highest value', '']} />
          <tbody>
            {rows.map((row) => (
              <tr key={row.id}>
                <td>
                  <bdi>{row.description}</bdi>
                </td>
                <td>
                  <bdi>{row.minValue}</bdi>
                </td>
                <td>
                  <bdi>{row.maxValue}</bdi>
                </td>
                <td className="clinic-actions">
                  <Button size="sm" aria-label={`Edit ${isolatedText(row.description)}`} onClick={() => { setFailure(null); setNotice(null); setEditing(draftOfReference(row)) }}>
                    Edit
                  </Button>
                  <Button size="sm" variant="danger" disabled={remove.busy} aria-label={`Remove ${isolatedText(row.description)}`} onClick={() => { setNotice(null); setRemoving(row) }}>
                    Remove
                  </Button>
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      <ListPager skip={skip} count={rows.length} onPage={setSkip} />
      {editing && (
        <ReferenceDialog
          initial={editing}
          busy={save.busy}
          failure={failure}
          onClose={() => { setEditing(null) }}
          onSave={(reference) => {
            void save.run(reference).then((outcome) => {
              if (outcome.kind === 'failed') setFailure(outcome.text)
              if (outcome.kind !== 'done') return
              setEditing(null)
              setNotice({ tone: 'success', text: 'Reference saved.' })
            })
          }}
        />
      )}
      <ConfirmDialog
        open={removing !== null}
        onClose={() => { setRemoving(null) }}
        onConfirm={() => {
          const reference = removing
          setRemoving(null)
          if (reference === null) return
          void remove.run({ id: reference.id }).then((outcome) => {
            if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
            if (outcome.kind === 'done') setNotice({ tone: 'success', text: 'Reference removed.' })
          })
        }}
        title="Remove reference"
        message={`Remove “${isolatedText(removing?.description ?? '')}”? References used by results cannot be removed.`}
        confirmLabel="Remove"
        variant="danger"
      />
    </section>
  )
}

// The laboratory's reference ranges, edited one at a time.
export function LabReferencesScreen() {
  return (
    <div className="clinic-page">
      <PageHeader icon={<Ruler size={22} />} title="Laboratory references" subtitle="Reference ranges, shown as entered." />
      <ScopeBound screen="laboratory-references" message={scopeMessageOf('workflows')}>
        <References />
      </ScopeBound>
    </div>
  )
}
