import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { ClinicService } from '../clinicService.ts'
import type { WorklistEntry } from '../clinicReaders.ts'
import { clinicKeys } from '../queryKeys.ts'
import { useOpenedScope } from '../openedScope.ts'
import { billOf, KeepBillText, NoPointOfSaleText, type BillRequest } from './billRequest.ts'
import { BillingStoreField } from './BillingStoreField.tsx'
import { ChargeLines } from './ChargeLines.tsx'
import { StartBillAgainDialog } from './StartBillAgainDialog.tsx'
import { useClinicBill } from './useClinicBill.ts'

const SetupText = 'Unable to load billing setup.'
const ItemsText = 'Unable to load pending items.'

const pointOfSaleOf = (value: unknown): number | null => {
  const id = Number(value)
  return value !== null && value !== '' && Number.isSafeInteger(id) && id > 0 ? id : null
}

type Notice = { tone: 'success' | 'danger'; text: string } | null

// The pending charges of an open encounter, billed to the patient's account
// once: a bill without an answer stays locked until "Retry same bill" confirms it.
export function BillingPanel({ entry }: { entry: WorklistEntry }) {
  const scope = useOpenedScope()
  const encounter = entry.encounter
  const stores = useQuery({ queryKey: clinicKeys.list({ scope, what: 'billing-stores' }), queryFn: ({ signal }) => ClinicService.getBillingStores(scope, signal) })
  const charges = useQuery({ queryKey: clinicKeys.list({ scope, what: 'items', encounter: encounter.id }), queryFn: ({ signal }) => ClinicService.getItems(scope, encounter.id, { skip: 0 }, signal) })
  const pointOfSale = useQuery({ queryKey: clinicKeys.detail('point-of-sale'), queryFn: async () => pointOfSaleOf(await DeviceService.getPointOfSaleId()) })
  const { write, bill, retry, failureText } = useClinicBill(scope, encounter.id)
  const [storeId, setStoreId] = useState<number | null>(null)
  const [selected, setSelected] = useState<ReadonlySet<number>>(new Set())
  const [notice, setNotice] = useState<Notice>(null)
  const [restarting, setRestarting] = useState(false)

  const held: BillRequest | null = write.body
  const settle = (result: Awaited<ReturnType<typeof bill>>) => {
    if (result.kind === 'confirmed') {
      setSelected(new Set())
      setNotice({ tone: 'success', text: `Bill confirmed · Receipt ${result.result.receiptNo} · Journal #${String(result.result.journalId)}` })
    } else if (result.kind === 'refused') setNotice({ tone: 'danger', text: describeError(result.error, failureText()) })
    else if (result.kind === 'unconfirmed') setNotice(null)
  }

  const loadFailure = stores.isError || pointOfSale.isError ? SetupText : charges.isError ? describeError(charges.error, ItemsText) : null
  const chosenStore = held?.storeId ?? storeId
  const noPointOfSale = pointOfSale.isSuccess && pointOfSale.data === null
  const ready = !encounter.isClosed && chosenStore !== null && selected.size > 0 && pointOfSale.data != null && !write.busy

  return (
    <section className="clinic-panel" aria-label="Billing">
      <h2>
        Billing · {encounter.code} · <bdi>{entry.patientName}</bdi>
      </h2>
      {encounter.isClosed && <Alert tone="info">This encounter is closed.</Alert>}
      {noPointOfSale && <Alert>{NoPointOfSaleText}</Alert>}
      {loadFailure !== null && (
        <Alert action={<Button size="sm" onClick={() => void Promise.all([stores.refetch(), charges.refetch(), pointOfSale.refetch()])}>Try again</Button>}>{loadFailure}</Alert>
      )}
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {write.phase === 'checking' && <Alert tone="warning">No answer came back. Checking what the service recorded…</Alert>}
      {write.phase === 'unconfirmed' && (
        <Alert tone="warning" title="Not confirmed">
          <p>{failureText()}</p>
          <p>{KeepBillText}</p>
          <p className="clinic-actions">
            <Button variant="primary" size="sm" onClick={() => void retry().then(settle)}>
              Retry same bill
            </Button>
            <Button size="sm" onClick={() => { setRestarting(true) }}>
              Start again
            </Button>
          </p>
        </Alert>
      )}
      <div className="clinic-form">
        <BillingStoreField
          label="Billing store"
          stores={stores.data ?? []}
          value={chosenStore}
          disabled={write.locked}
          onChange={(value) => { setStoreId(value === '' ? null : Number(value)) }}
        />
      </div>
      <ChargeLines
        charges={held === null ? (charges.data ?? []) : held.expectedLines}
        selected={held === null ? selected : new Set(held.itemIds)}
        locked={write.locked || encounter.isClosed}
        loading={charges.isPending}
        onToggle={(id) => {
          setSelected((before) => {
            const after = new Set(before)
            if (!after.delete(id)) after.add(id)
            return after
          })
        }}
      />
      {!write.locked && !encounter.isClosed && (
        <div className="clinic-actions">
          <Button
            variant="primary"
            disabled={!ready}
            busy={write.busy}
            onClick={() => {
              if (chosenStore === null || pointOfSale.data == null) return
              setNotice(null)
              void bill(billOf(charges.data ?? [], selected, chosenStore, pointOfSale.data)).then(settle)
            }}
          >
            Bill selected charges
          </Button>
          <span className="clinic-note">Billing posts the selected charges to the patient’s account.</span>
        </div>
      )}
      <StartBillAgainDialog
        open={restarting}
        onClose={() => { setRestarting(false) }}
        onConfirm={() => {
          setRestarting(false)
          write.startAgain()
        }}
      />
    </section>
  )
}
