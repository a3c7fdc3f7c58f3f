import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { quantityText, wholeOrCents } from '../../../shared/format/formatters.ts'
import { chargeTypeName, type WorklistEntry } from '../clinicReaders.ts'
import { ClinicService, ClinicWrites } from '../clinicService.ts'
import { useOpenedScope } from '../openedScope.ts'
import { ListPager } from '../ListPager.tsx'
import { clinicKeys } from '../queryKeys.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { ChargeEntry } from './ChargeEntry.tsx'

const UpdateText = 'Unable to update pending items.'

type Notice = { tone: 'success' | 'danger'; text: string } | null

// An encounter's pending charges: added from its catalogue and removed
// before billing; none of them touches stock or the account until billed.
export function ChargesPanel({ entry }: { entry: WorklistEntry }) {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const { formatCurrency } = useSettings()
  const encounter = entry.encounter
  const [notice, setNotice] = useState<Notice>(null)
  const [removing, setRemoving] = useState<number | null>(null)
  const [skip, setSkip] = useState(0)
  const charges = useQuery(ClinicQueries.charges(scope, encounter.id, skip))
  const reload = () => client.invalidateQueries({ queryKey: clinicKeys.lists() })
  const save = useWrite({ endpoint: ClinicWrites.record, kind: 'clinic-charge', scope: String(encounter.id), send: (charge: { itemId: number; typeId: number; quantity: number; price: number }) => ClinicService.saveItem(scope, encounter.id, charge), reload, failure: UpdateText })
  const remove = useWrite({ endpoint: ClinicWrites.record, kind: 'clinic-charge-removal', scope: String(encounter.id), send: ({ id }: { id: number }) => ClinicService.removeItem(scope, encounter.id, id), reload, failure: UpdateText })
  const rows = charges.data ?? []

  const settle = (outcome: Awaited<ReturnType<typeof save.run>>, success: string): boolean => {
    if (outcome.kind === 'done') setNotice({ tone: 'success', text: success })
    if (outcome.kind === 'failed') setNotice({ tone: 'danger', text: outcome.text })
    return outcome.kind === 'done'
  }

  return (
    <section className="clinic-panel" aria-label="Pending charges">
      <h2>
        Charges · {encounter.code} · <bdi>{entry.patientName}</bdi>
      </h2>
      <p className="clinic-note">Pending charges do not affect stock or the account until billed.</p>
      {encounter.isClosed && <Alert tone="info">This encounter is closed.</Alert>}
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {charges.isError ? (
        <Alert action={<Button size="sm" onClick={() => void charges.refetch()}>Try again</Button>}>{describeError(charges.error, 'Unable to load pending items.')}</Alert>
      ) : charges.isPending ? (
        <p className="clinic-note">Loading pending items…</p>
      ) : rows.length === 0 ? (
        <p className="clinic-note">No pending charges.</p>
      ) : (
        <Table label="Pending charges">
          <TableHead titles={['Charge', 'Type', 'Item', 'Quantity', 'Quoted price', 'Actions']} />
          <tbody>
            {rows.map((charge) => (
              <tr key={charge.id}>
                <td>#{charge.id}</td>
                <td>{chargeTypeName(charge.typeId)}</td>
                <td>{charge.itemId}</td>
                <td>{quantityText(charge.quantity)}</td>
                <td>{wholeOrCents(charge.price, formatCurrency)}</td>
                <td>
                  {!encounter.isClosed && (
                    <Button size="sm" aria-label={`Remove charge #${String(charge.id)}`} disabled={remove.busy} onClick={() => { setRemoving(charge.id) }}>
                      Remove
                    </Button>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
      <ListPager skip={skip} count={rows.length} onPage={setSkip} />
      {!encounter.isClosed && (
        <ChargeEntry
          encounterId={encounter.id}
          busy={save.busy}
          onAdd={async (charge) => {
            setNotice(null)
            return settle(await save.run(charge), 'Pending charge added.')
          }}
        />
      )}
      <ConfirmDialog
        open={removing !== null}
        onClose={() => { setRemoving(null) }}
        onConfirm={() => {
          const id = removing
          setRemoving(null)
          if (id !== null) void remove.run({ id }).then((outcome) => settle(outcome, 'Pending charge removed.'))
        }}
        title="Remove pending charge"
        message={`Remove pending charge #${String(removing ?? '')}? No posted bill will be changed.`}
        confirmLabel="Remove"
        variant="danger"
      />
    </section>
  )
}
