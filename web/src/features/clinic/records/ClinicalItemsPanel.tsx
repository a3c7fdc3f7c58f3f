import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select, TextField } from '../../../kit/Field.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { localMoment } from '../clinicDays.ts'
import type { Encounter } from '../clinicReaders.ts'
import { ClinicService, ClinicWrites, type ClinicalItemsBody } from '../clinicService.ts'
import { useOpenedScope } from '../openedScope.ts'
import { ListPager } from '../ListPager.tsx'
import { clinicKeys } from '../queryKeys.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { ClinicalRecordList } from './ClinicalRecordList.tsx'
import { DefaultItemCategory, emptyItemDraft, ItemCategories, itemTypeName, recordRefusal, withDraft, type ClinicalItem } from './clinicalItemRules.ts'
import { ItemDraftFields } from './ItemDraftFields.tsx'
import type { RecordsPatient } from './NotesPanel.tsx'

const SaveText = 'Unable to save clinical item record.'

type Notice = { tone: 'success' | 'danger'; text: string } | null

// The clinical item records of an encounter, or patient-wide without one, and a new record.
export function ClinicalItemsPanel({ patient, encounter }: { patient: RecordsPatient; encounter: Encounter | null }) {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const consultationId = encounter?.id ?? null
  const [typeId, setTypeId] = useState(DefaultItemCategory)
  const [description, setDescription] = useState('')
  const [items, setItems] = useState<ClinicalItem[]>([])
  const [draft, setDraft] = useState(emptyItemDraft)
  const [search, setSearch] = useState('')
  const [notice, setNotice] = useState<Notice>(null)
  const [skip, setSkip] = useState(0)
  const records = useQuery(ClinicQueries.clinicalItems(scope, patient.id, consultationId, skip))
  const save = useWrite({
    endpoint: ClinicWrites.record,
    kind: 'clinic-items',
    scope: `${String(patient.id)}:${String(consultationId)}`,
    send: (body: ClinicalItemsBody) => ClinicService.addClinicalItems(scope, patient.id, consultationId, body),
    reload: () => client.invalidateQueries({ queryKey: clinicKeys.lists() }),
    failure: SaveText,
  })
  const clearDraft = () => {
    setDraft(emptyItemDraft(draft.type))
    setSearch('')
  }
  const add = () => {
    const next = withDraft(items, draft)
    if ('refused' in next) {
      setNotice({ tone: 'danger', text: next.refused })
      return
    }
    setNotice(null)
    setItems(next.items)
    clearDraft()
  }
  const submit = () => {
    const refusal = recordRefusal(items, draft)
    if (refusal !== null) {
      setNotice({ tone: 'danger', text: refusal })
      return
    }
    setNotice(null)
    void save.run({ typeId, date: localMoment(), description: description.trim(), items }).then((outcome) => {
      if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
      if (outcome.kind !== 'done') return
      setItems([])
      setDescription('')
      setNotice({ tone: 'success', text: 'Clinical item record saved.' })
    })
  }
  return (
    <section className="clinic-panel" aria-label="Clinical items">
      <h2>
        Clinical items · {encounter ? `${encounter.code} · ` : ''}
        <bdi>{patient.name}</bdi>
      </h2>
      {records.isError ? (
        <Alert action={<Button size="sm" onClick={() => void records.refetch()}>Try again</Button>}>{describeError(records.error, 'Unable to load clinical items.')}</Alert>
      ) : records.isPending ? (
        <p className="clinic-note">Loading clinical items…</p>
      ) : records.data.length === 0 ? (
        <p className="clinic-note">No clinical item records yet.</p>
      ) : (
        <ClinicalRecordList records={records.data} />
      )}
      <ListPager skip={skip} count={records.data?.length ?? 0} onPage={setSkip} />
      {encounter?.isClosed ? (
        <Alert tone="info">This encounter is closed.</Alert>
      ) : (
        <div className="clinic-panel">
          <h3>New record</h3>
          <p className="clinic-note">
            {encounter ? '' : 'New records here are not linked to an encounter. '}Saving does not bill, dispense, move stock, or create laboratory requests.
          </p>
          <div className="clinic-form">
            <Field label="Record category">
              {({ id }) => (
                <Select id={id} value={typeId} disabled={save.busy} onChange={(event) => { setTypeId(Number(event.target.value)) }}>
                  {ItemCategories.map((category) => (
                    <option key={category.id} value={category.id}>
                      {category.label}
                    </option>
                  ))}
                </Select>
              )}
            </Field>
            <TextField label="Record summary" maxLength={350} disabled={save.busy} value={description} onChange={(event) => { setDescription(event.target.value) }} />
          </div>
          <ItemDraftFields draft={draft} onChange={setDraft} search={search} onSearch={setSearch} disabled={save.busy} />
          <div className="clinic-actions">
            <Button disabled={save.busy} onClick={add}>
              Add item
            </Button>
            <Button disabled={save.busy} onClick={clearDraft}>
              Clear item
            </Button>
          </div>
          {items.length > 0 && (
            <Table label="Items of the new record">
              <TableHead titles={['Item', 'Type', 'Quantity', 'Remarks', '']} />
              <tbody>
                {items.map((item, index) => (
                  <tr key={index}>
                    <td>
                      <bdi>{item.description}</bdi>
                    </td>
                    <td>{itemTypeName(item.type)}</td>
                    <td>{item.quantity}</td>
                    <td>
                      <bdi>{item.remarks}</bdi>
                    </td>
                    <td>
                      <Button size="sm" disabled={save.busy} aria-label={`Remove item ${String(index + 1)}`} onClick={() => { setItems(items.filter((_, at) => at !== index)) }}>
                        Remove
                      </Button>
                    </td>
                  </tr>
                ))}
              </tbody>
            </Table>
          )}
          {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
          <div className="clinic-actions">
            <Button variant="primary" busy={save.busy} onClick={submit}>
              Save record
            </Button>
          </div>
        </div>
      )}
    </section>
  )
}
